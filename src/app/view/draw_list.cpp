/*
 * Fits the logical screen into a window and collects one frame's drawing commands. The add methods
 * check their input, then append a command that refers to its points or text by index, and
 * polygon() and text() turn those indices back into data for the backend. The three arrays are
 * emptied together by clear(), so a command copied from an earlier frame must not be looked up
 * afterwards.
 */
#include "app/view/draw_list.h"

#include <algorithm>
#include <cmath>

namespace bc {

namespace {

bool finite(const UiRect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
           std::isfinite(r.height);
}

}  // namespace

WindowFit WindowFit::forWindow(int width, int height) {
    WindowFit fit;
    fit.windowWidth = std::max(width, 0);
    fit.windowHeight = std::max(height, 0);
    // A minimised window gets scale 0, which toLogical answers with the origin instead of dividing
    // by it.
    if (fit.windowWidth == 0 || fit.windowHeight == 0) {
        fit.scale = 0;
        return fit;
    }
    // The tighter axis decides: a 780 x 844 window allows 2 across but 1 down, so scale is 1 and
    // the spare 390 pixels become an offset of 195 on the left.
    fit.scale = std::min(static_cast<float>(fit.windowWidth) / kCanvasWidth,
                         static_cast<float>(fit.windowHeight) / kCanvasHeight);
    fit.offset = {(static_cast<float>(fit.windowWidth) - kCanvasWidth * fit.scale) / 2,
                  (static_cast<float>(fit.windowHeight) - kCanvasHeight * fit.scale) / 2};
    return fit;
}

void DrawList::clear() {
    commands_.clear();
    points_.clear();
    texts_.clear();
}

void DrawList::addPolygon(std::span<const Vec2> points, Colour colour) {
    // Written as !(a > 0) so that a NaN alpha is dropped too.
    if (points.size() < 3 || !(colour.a > 0)) return;
    // Checked in full before anything is stored, so a rejected polygon leaves no stray points
    // behind.
    for (Vec2 p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    }
    DrawCommand command;
    command.kind = DrawKind::Polygon;
    command.colour = colour;
    command.first = static_cast<std::uint32_t>(points_.size());
    command.count = static_cast<std::uint32_t>(points.size());
    points_.insert(points_.end(), points.begin(), points.end());
    commands_.push_back(command);
}

void DrawList::addRect(UiRect rect, Colour colour, float radius) {
    if (!(colour.a > 0) || !finite(rect) || rect.width <= 0 || rect.height <= 0) return;
    DrawCommand command;
    command.kind = DrawKind::Rect;
    command.colour = colour;
    command.rect = rect;
    command.radius = std::isfinite(radius) && radius > 0 ? radius : 0;
    commands_.push_back(command);
}

void DrawList::addText(std::string text, UiRect box, float fontSize, Colour colour,
                       TextAlign align) {
    if (text.empty() || !(colour.a > 0) || !finite(box) || !std::isfinite(fontSize) ||
        fontSize <= 0)
        return;
    DrawCommand command;
    command.kind = DrawKind::Text;
    command.colour = colour;
    command.rect = box;
    // Taken before the push below, so it is the index the new text will have.
    command.textIndex = static_cast<std::uint32_t>(texts_.size());
    command.fontSize = fontSize;
    command.align = align;
    texts_.push_back(std::move(text));
    commands_.push_back(command);
}

std::span<const Vec2> DrawList::polygon(const DrawCommand& command) const {
    // Subtracting after the test on first avoids the 32-bit wrap that first + count could suffer.
    if (command.kind != DrawKind::Polygon || command.first > points_.size() ||
        command.count > points_.size() - command.first)
        return {};
    return std::span<const Vec2>(points_).subspan(command.first, command.count);
}

const std::string& DrawList::text(const DrawCommand& command) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::string kNone;
    if (command.kind != DrawKind::Text || command.textIndex >= texts_.size()) return kNone;
    return texts_[command.textIndex];
}

}  // namespace bc
