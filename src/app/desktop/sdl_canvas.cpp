/*
 * Turns a draw list into SDL calls in the order the commands were given, so later ones cover
 * earlier ones. Polygons and rectangles gather in vertices_ and indices_, which flush() sends off
 * as one batch; text is copied at once and therefore forces a flush before it. All positions pass
 * from logical to window pixels through the list's fit.
 */
#include "app/desktop/sdl_canvas.h"

#include <cmath>
#include <string_view>

namespace bc::desktop {

namespace {

// Rounds to the nearest step: 0.5 gives 127.5 and so 128, and values outside 0 to 1 are clamped
// first.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(clamp01(v) * 255));
}

SDL_Color sdlColour(Colour c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Vec2 snapped(Vec2 p) {
    return {std::round(p.x), std::round(p.y)};
}

// Grows an opaque polygon by half a pixel all round. Faces of the world meet edge to edge, and
// the rasteriser would otherwise leave a hairline of whatever lies behind along their seams;
// translucent faces keep their size so that no seam is blended twice.
void widen(std::vector<Vec2>& points) {
    // Each corner moves half a pixel along the line from the average of the corners, so the edges
    // of a 10-pixel square move out by about 0.35. A corner on the centre itself has no direction
    // and stays.
    Vec2 centre;
    for (Vec2 p : points) centre = centre + p;
    centre = centre * (1.0f / static_cast<float>(points.size()));
    for (Vec2& p : points) {
        const Vec2 d = p - centre;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (length > 1e-3f) p = p + d * (0.5f / length);
    }
}

}  // namespace

void SdlCanvas::draw(const DrawList& list) {
    const WindowFit& fit = list.fit;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const SDL_Color bars = sdlColour(list.letterbox);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(renderer_);

    const Vec2 topLeft = fit.toWindow({0, 0});
    const Vec2 bottomRight = fit.toWindow({kCanvasWidth, kCanvasHeight});
    SDL_Rect screen{static_cast<int>(std::lround(topLeft.x)),
                    static_cast<int>(std::lround(topLeft.y)), 0, 0};
    // The size comes from the rounded edges, not from a rounded width: edges at 10.4 and 20.6
    // become 10 and 21, 11 columns, where rounding the width of 10.2 would lose one.
    screen.w = static_cast<int>(std::lround(bottomRight.x)) - screen.x;
    screen.h = static_cast<int>(std::lround(bottomRight.y)) - screen.y;
    if (screen.w <= 0 || screen.h <= 0) return;
    const SDL_Color back = sdlColour(list.background);
    SDL_SetRenderDrawColor(renderer_, back.r, back.g, back.b, 255);
    SDL_RenderFillRect(renderer_, &screen);
    SDL_RenderSetClipRect(renderer_, &screen);

    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
            case DrawKind::Polygon: {
                scratch_.clear();
                for (Vec2 p : list.polygon(c)) scratch_.push_back(fit.toWindow(p));
                if (c.colour.a >= 1) widen(scratch_);
                addTriangles(scratch_, sdlColour(c.colour));
                break;
            }
            case DrawKind::Rect: {
                // Whole pixels, like the clip: neighbouring panels meet without a seam and a
                // full-screen panel covers the screen's last column too.
                const Vec2 a = snapped(fit.toWindow({c.rect.x, c.rect.y}));
                const Vec2 b = snapped(fit.toWindow({c.rect.right(), c.rect.bottom()}));
                const Vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
                addTriangles(corners, sdlColour(c.colour));
                break;
            }
            case DrawKind::Text:
                // Triangles gathered so far must reach the renderer first, or they would land on
                // top of this text.
                flush();
                drawText(list, c);
                break;
        }
    }
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.endFrame();
}

void SdlCanvas::addTriangles(std::span<const Vec2> points, SDL_Color colour) {
    if (points.size() < 3 || colour.a == 0) return;
    const int base = static_cast<int>(vertices_.size());
    for (Vec2 p : points) vertices_.push_back(SDL_Vertex{{p.x, p.y}, colour, {0, 0}});
    // A fan around the first corner, which suits convex outlines. Four points added at base 8 give
    // the triangles 8, 9, 10 and 8, 10, 11.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void SdlCanvas::flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    // Indices count from the start of vertices_, so both lists are emptied together.
    vertices_.clear();
    indices_.clear();
}

void SdlCanvas::drawText(const DrawList& list, const DrawCommand& c) {
    const std::string& text = list.text(c);
    const int pixels = static_cast<int>(std::lround(c.fontSize * list.fit.scale));
    if (text.empty() || pixels < 1) return;
    std::vector<std::string_view> lines;
    // The `<=` keeps an empty last line: "a\n" gives "a" and "", and both count towards the
    // height.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    const int skip = text_.lineSkip(pixels);
    const Vec2 a = list.fit.toWindow({c.rect.x, c.rect.y});
    const Vec2 b = list.fit.toWindow({c.rect.right(), c.rect.bottom()});
    // Centres the whole block: between 100 and 200 with three lines of 20, the first starts at
    // 120.
    float y = (a.y + b.y) / 2 - static_cast<float>(skip) * static_cast<float>(lines.size()) / 2;
    const SDL_Color ink = sdlColour(c.colour);
    for (std::string_view line : lines) {
        const TextCache::Line shown = text_.line(std::string(line), pixels);
        if (shown.texture) {
            float x = a.x;
            if (c.align == TextAlign::Centre) x = (a.x + b.x - static_cast<float>(shown.width)) / 2;
            if (c.align == TextAlign::Right) x = b.x - static_cast<float>(shown.width);
            const SDL_FRect where{x, y + static_cast<float>(skip - shown.height) / 2,
                                  static_cast<float>(shown.width),
                                  static_cast<float>(shown.height)};
            // The cache is asked by text and size alone, and a texture keeps its last tint, so the
            // colour is set before each copy.
            SDL_SetTextureColorMod(shown.texture, ink.r, ink.g, ink.b);
            SDL_SetTextureAlphaMod(shown.texture, ink.a);
            SDL_RenderCopyF(renderer_, shown.texture, nullptr, &where);
        }
        // A line without a texture still takes up its height.
        y += static_cast<float>(skip);
    }
}

}  // namespace bc::desktop
