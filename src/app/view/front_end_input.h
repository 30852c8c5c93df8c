#pragma once
// Turns a window's mouse and touch reports into the game's pointer events. Window pixels are
// mapped to the logical portrait screen through the letterbox fit; a press on the bars beside
// the screen is not a press in the game, and a held pointer dragged off the screen stays on its
// edge, so its release always arrives and nothing stays held.
//
// Pointer ids: the mouse is 0; fingers take the lowest free id from 1, whatever id the window
// system gives them (those are large and never reused predictably). Ids stay clear of the UI
// driver's own finger.

#include <cstdint>
#include <map>

#include "app/view/draw_list.h"
#include "platform/engine/math.h"

namespace bc {

class Input;

class FrontEndInput {
public:
    static constexpr int kMousePointer = 0;
    static constexpr int kMostFingers = 10;

    explicit FrontEndInput(Input& input) : input_(input) {}

    void setFit(const WindowFit& fit) { fit_ = fit; }
    const WindowFit& fit() const { return fit_; }

    // Where a window point lies on the logical screen, and whether it is on it.
    Vec2 toLogical(Vec2 window) const;
    bool onScreen(Vec2 window) const;

    // Each answers whether an event went to the game.
    bool mouseDown(Vec2 window);
    bool mouseUp(Vec2 window);
    bool mouseMove(Vec2 window);
    bool fingerDown(int64_t finger, Vec2 window);
    bool fingerUp(int64_t finger, Vec2 window);
    bool fingerMove(int64_t finger, Vec2 window);
    // The device's back key: Escape in a window, the browser's back gesture on the page.
    void backKey();
    // The window lost the pointer (focus gone, gesture taken): every held pointer is let go
    // without a click.
    void cancelAll();

    bool mouseHeld() const { return mouseHeld_; }
    size_t fingersHeld() const { return fingers_.size(); }

private:
    Vec2 clampedLogical(Vec2 window) const;

    Input& input_;
    WindowFit fit_;
    bool mouseHeld_ = false;
    std::map<int64_t, int> fingers_;  // window system id -> pointer id
};

}  // namespace bc
