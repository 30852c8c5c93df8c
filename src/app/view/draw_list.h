#pragma once
// One frame of the game as flat drawing commands, so every front end (a desktop window, a
// browser canvas) draws the same picture without knowing the scene. Coordinates are those of
// the 390 x 844 logical portrait screen (origin top-left, y down); `fit` says how that screen
// lands in the window. Commands are in painter's order: draw them first to last.
//
// A backend:
//   1. fills the whole window with `letterbox`, then the logical screen's window rectangle
//      (fit.toWindow of (0,0) .. (390,844)) with `background`;
//   2. clips everything that follows to that rectangle (world polygons may reach past it);
//   3. draws each command, mapping points with fit.toWindow and sizes with fit.scale.
// Colours are straight (not premultiplied) with components in 0..1; alpha already includes
// every fade the game applied, so a backend just blends "source over".

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/visual.h"
#include "platform/ui/ui_rect.h"

namespace bc {

// Where the logical screen sits in a window: uniformly scaled to fit, centred, bars on the
// two sides that are left over.
struct WindowFit {
    int windowWidth = static_cast<int>(kCanvasWidth);
    int windowHeight = static_cast<int>(kCanvasHeight);
    float scale = 1;  // window pixels per logical unit
    Vec2 offset;      // window position of the logical origin

    Vec2 toWindow(Vec2 logical) const { return offset + logical * scale; }
    Vec2 toLogical(Vec2 window) const {
        return scale > 0 ? (window - offset) * (1 / scale) : Vec2{};
    }
    static WindowFit forWindow(int width, int height);
};

enum class DrawKind : std::uint8_t { Polygon, Rect, Text };

enum class TextAlign : std::uint8_t { Left, Centre, Right };

struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    Colour colour;
    // Polygon: a convex polygon, points()[first, first + count), count >= 3, either winding.
    std::uint32_t first = 0, count = 0;
    // Rect: the filled rectangle. Text: the box the text is laid out in.
    UiRect rect;
    // Rect: the radius of its rounded corners (0: square); backends that cannot round draw it
    // square.
    float radius = 0;
    // Text: texts()[textIndex]; lines are split at '\n', each line aligned horizontally by
    // `align`, the block centred vertically in `rect`. fontSize is in logical units (the
    // height of a line); the backend scales it by fit.scale. Text is not clipped to `rect`.
    std::uint32_t textIndex = 0;
    float fontSize = 0;
    TextAlign align = TextAlign::Centre;
};

class DrawList {
public:
    Colour background{0, 0, 0, 1};  // the camera's clear colour, or black without one
    Colour letterbox{0, 0, 0, 1};
    WindowFit fit;

    // Empties the list, keeping its storage for the next frame.
    void clear();

    // Whatever cannot be drawn is dropped here, so a backend never sees it: polygons of fewer
    // than three points, empty rectangles, empty text, fully transparent colours, and any
    // coordinate or size that is not a finite number.
    void addPolygon(std::span<const Vec2> points, Colour colour);
    void addRect(UiRect rect, Colour colour, float radius = 0);
    void addText(std::string text, UiRect box, float fontSize, Colour colour, TextAlign align);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<Vec2>& points() const { return points_; }
    const std::vector<std::string>& texts() const { return texts_; }

    std::span<const Vec2> polygon(const DrawCommand& command) const;
    const std::string& text(const DrawCommand& command) const;

private:
    std::vector<DrawCommand> commands_;
    std::vector<Vec2> points_;
    std::vector<std::string> texts_;
};

}  // namespace bc
