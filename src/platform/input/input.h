#pragma once
// The pointer as the game reads it: held state, touch count, position and the horizontal
// movement of the frame (the "Mouse X" axis).
//
// Front ends and the headless runner push raw events at any time; they wait in a queue and take
// effect at the start of the next frame (frameStart), where the state is updated and each event
// is handed to the listeners (the UI event system) in order. So a whole frame sees one
// consistent pointer state, whatever the front end's own event timing.
//
// Conventions:
// - Positions are logical pixels of the 390 x 844 screen, origin top-left, y downwards.
// - The primary pointer is the oldest one still held; with none held, a hovering pointer.
// - "Mouse X" is the primary pointer's horizontal movement during this frame × 0.1 (so ten
//   logical pixels to the right read 1.0); "Mouse Y" is the vertical one × 0.1, positive
//   upwards. Both read 0 in a frame without movement.
// - A Down for a pointer already held, and an Up or Cancel for one that is not, are dropped
//   with a debug line (a stale front end must not confuse the held state). A Move of a pointer
//   that is not held is a hover. When the app is paused every held pointer is cancelled, so
//   nothing stays pressed across the background.

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/engine/log.h"
#include "platform/input/pointer_event.h"
#include "platform/input/pointer_event_listener.h"

namespace bc {

class Input final : public EngineSystem {
public:
    static constexpr float kAxisUnitsPerPixel = 0.1f;
    // A front end that floods the queue without frames running loses its moves first; presses
    // and releases are kept up to the hard limit so fingers never get stuck.
    static constexpr size_t kMostQueuedMoves = 1024;
    static constexpr size_t kMostQueuedEvents = 4096;

    explicit Input(Log& log) : log_(log) {}

    // ---- the queue (any time)
    // Queues an event for the next frame. False, with a log line, for a position that is not a
    // finite number or a full queue.
    bool push(const PointerEvent& event);
    bool pushDown(Vec2 position, int pointerId = 0) {
        return push({PointerEventType::Down, pointerId, position});
    }
    bool pushUp(Vec2 position, int pointerId = 0) {
        return push({PointerEventType::Up, pointerId, position});
    }
    bool pushMove(Vec2 position, int pointerId = 0) {
        return push({PointerEventType::Move, pointerId, position});
    }
    bool pushCancel(int pointerId);
    size_t queuedCount() const { return queue_.size(); }
    // Whether the pointer will be held once the queue has been applied (for drivers that must
    // not press twice).
    bool heldAfterQueue(int pointerId) const;

    // ---- the state of this frame
    bool pointerHeld() const { return !held_.empty(); }
    bool isHeld(int pointerId) const;
    int touchCount() const { return static_cast<int>(held_.size()); }
    bool pointerPressedThisFrame() const { return pressedThisFrame_; }
    bool pointerReleasedThisFrame() const { return releasedThisFrame_; }
    Vec2 pointerPosition() const;
    float mouseX() const { return mouseX_; }
    float mouseY() const { return mouseY_; }
    // "Mouse X" or "Mouse Y"; any other name reads 0 and is reported once.
    float getAxis(std::string_view name);

    // ---- the device's back key (Escape on a keyboard, a browser's back gesture, Android's
    // back button). Presses queue like pointer events and are seen one a frame, so two quick
    // presses act twice; a flood beyond a few is dropped.
    static constexpr int kMostQueuedBackPresses = 4;
    void pushBackKey();
    bool backKeyPressedThisFrame() const { return backPressedThisFrame_; }

    // ---- taps: hear every pushed event and back key press, before it is checked
    std::function<void(const PointerEvent& event)> pointerTap;
    std::function<void()> backKeyTap;

    // ---- listeners
    void addListener(PointerEventListener& listener);
    void removeListener(PointerEventListener& listener);

    // ---- engine hooks
    void frameStart() override;
    void applicationPause(bool paused) override;

private:
    struct HeldPointer {
        int id;
        Vec2 position;
    };
    // Applies one event to the state; false when it is dropped.
    bool apply(const PointerEvent& event);
    HeldPointer* findHeld(int pointerId);
    void addMovement(Vec2 delta);
    void dispatch(const PointerEvent& event);

    Log& log_;
    std::vector<PointerEvent> queue_;
    size_t queuedMoves_ = 0;
    bool floodReported_ = false;
    std::vector<HeldPointer> held_;  // in the order they went down: front is primary
    Vec2 lastPosition_;
    float mouseX_ = 0, mouseY_ = 0;
    bool pressedThisFrame_ = false, releasedThisFrame_ = false;
    int queuedBackPresses_ = 0;
    bool backPressedThisFrame_ = false;
    std::vector<Ref<PointerEventListener>> listeners_;
    std::set<std::string, std::less<>> unknownAxesReported_;
};

}  // namespace bc
