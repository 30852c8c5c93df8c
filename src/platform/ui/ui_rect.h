#pragma once
// Rectangles of UI objects. Everything UI lives on one logical portrait screen of 390 x 844
// units, origin at the top-left corner, x to the right, y downwards (the same space as pointer
// positions), so a front end draws and hit-tests a rectangle by scaling it to its window.

#include <cmath>

#include "platform/engine/math.h"

namespace bc {

constexpr float kCanvasWidth = 390;
constexpr float kCanvasHeight = 844;

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // Left and top edges belong to the rectangle, right and bottom ones do not, so two
    // neighbours never both claim the pixel between them.
    bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// How one UI object's own space maps to the screen: screen = offset + scale × local. `local` is
// the object's rectangle in its own space (origin at its pivot; at the top-left of the screen
// for a canvas). Scale comes from the transforms' local scales, so a scale tween on a button
// grows its rectangle about its pivot; rotation is left to the front end's drawing.
struct UiFrame {
    UiRect local;
    Vec2 offset;
    Vec2 scale{1, 1};

    UiRect screenRect() const {
        const float x0 = offset.x + scale.x * local.x, x1 = offset.x + scale.x * local.right();
        const float y0 = offset.y + scale.y * local.y, y1 = offset.y + scale.y * local.bottom();
        return {std::fmin(x0, x1), std::fmin(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    }
    Vec2 toLocal(Vec2 screen) const {
        auto divide = [](float v, float by) { return by != 0 ? v / by : 0.0f; };
        return {divide(screen.x - offset.x, scale.x), divide(screen.y - offset.y, scale.y)};
    }
};

// The frame of a canvas: the whole screen.
inline UiFrame canvasFrame() {
    return {{0, 0, kCanvasWidth, kCanvasHeight}, {0, 0}, {1, 1}};
}

}  // namespace bc
