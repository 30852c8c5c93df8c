/*
 * Lets a press in only on the logical screen, then follows the held pointer wherever it goes. A
 * pointer counts as held once Input accepts its press; from then on its moves and release are sent
 * with positions clamped to the screen. Positions are mapped through the current fit, so setFit
 * must be called whenever the window changes size.
 */
#include "app/view/front_end_input.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/ui/ui_rect.h"

namespace bc {

Vec2 FrontEndInput::toLogical(Vec2 window) const {
    return fit_.toLogical(window);
}

bool FrontEndInput::onScreen(Vec2 window) const {
    // Without the scale test, a window of no size would map each point to (0, 0) and a press there
    // could count as one in the corner.
    if (!std::isfinite(window.x) || !std::isfinite(window.y) || fit_.scale <= 0) return false;
    const Vec2 p = toLogical(window);
    return UiRect{0, 0, kCanvasWidth, kCanvasHeight}.contains(p);
}

Vec2 FrontEndInput::clampedLogical(Vec2 window) const {
    Vec2 p = toLogical(window);
    if (!std::isfinite(p.x)) p.x = 0;
    if (!std::isfinite(p.y)) p.y = 0;
    // Just inside the far edges: they do not belong to the screen.
    return {clamp(p.x, 0, std::nextafter(kCanvasWidth, 0.0f)),
            clamp(p.y, 0, std::nextafter(kCanvasHeight, 0.0f))};
}

bool FrontEndInput::mouseDown(Vec2 window) {
    // A second press while the mouse is held is ignored, so presses and releases stay paired.
    if (mouseHeld_ || !onScreen(window)) return false;
    mouseHeld_ = input_.pushDown(toLogical(window), kMousePointer);
    return mouseHeld_;
}

bool FrontEndInput::mouseUp(Vec2 window) {
    if (!mouseHeld_) return false;
    // Cleared before the push, so the mouse is free again even if Input refuses the release.
    mouseHeld_ = false;
    return input_.pushUp(clampedLogical(window), kMousePointer);
}

bool FrontEndInput::mouseMove(Vec2 window) {
    if (mouseHeld_) return input_.pushMove(clampedLogical(window), kMousePointer);
    // With nothing held this is hovering, which is reported on the screen but not clamped in from
    // the bars.
    if (!onScreen(window)) return false;
    return input_.pushMove(toLogical(window), kMousePointer);
}

bool FrontEndInput::fingerDown(int64_t finger, Vec2 window) {
    if (fingers_.count(finger) || fingers_.size() >= kMostFingers || !onScreen(window))
        return false;
    auto inUse = [&](int id) {
        for (const auto& held : fingers_) {
            if (held.second == id) return true;
        }
        return false;
    };
    // With ids 1 and 3 held the next finger gets 2. Fewer than kMostFingers are held here, so the
    // search ends at 10 or below.
    int id = 1;
    while (inUse(id)) ++id;
    // The finger is recorded after Input takes the press; a refused one leaves its id free, and
    // its later moves and release are ignored.
    if (!input_.pushDown(toLogical(window), id)) return false;
    fingers_[finger] = id;
    return true;
}

bool FrontEndInput::fingerUp(int64_t finger, Vec2 window) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return false;
    // Copied out first, since erasing invalidates the iterator.
    const int id = it->second;
    fingers_.erase(it);
    return input_.pushUp(clampedLogical(window), id);
}

bool FrontEndInput::fingerMove(int64_t finger, Vec2 window) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return false;
    return input_.pushMove(clampedLogical(window), it->second);
}

void FrontEndInput::backKey() {
    input_.pushBackKey();
}

void FrontEndInput::cancelAll() {
    if (mouseHeld_) input_.pushCancel(kMousePointer);
    mouseHeld_ = false;
    for (const auto& held : fingers_) input_.pushCancel(held.second);
    fingers_.clear();
}

}  // namespace bc
