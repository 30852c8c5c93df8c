/*
 * Collects pointer events and back key presses between frames and plays them out in frameStart().
 * push() only checks and queues; frameStart() then runs each event through apply(), which updates
 * the held pointers, the axes and the pressed and released flags, and passes the accepted ones to
 * the listeners. Held pointers stay in the order they went down, and the first one drives the
 * pointer position and the axes.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

namespace bc {

namespace {
bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
}  // namespace

bool Input::push(const PointerEvent& event) {
    // The tap sees events before any check, including those refused below.
    if (pointerTap) pointerTap(event);
    if (!finite(event.position)) {
        log_.warn(str("input: ", pointerEventTypeName(event.type), " of pointer ", event.pointerId,
                      " ignored: the position is not a finite number"));
        return false;
    }
    const bool isMove = event.type == PointerEventType::Move;
    // Moves also have a limit of their own, so a burst of them need not use up the room for downs
    // and ups. The warning comes once until frameStart() clears the flag.
    if (queue_.size() >= kMostQueuedEvents || (isMove && queuedMoves_ >= kMostQueuedMoves)) {
        if (!floodReported_) {
            floodReported_ = true;
            log_.warn(str("input: the queue is full (", queue_.size(),
                          " events waiting for a frame); further events are dropped"));
        }
        return false;
    }
    if (isMove) ++queuedMoves_;
    queue_.push_back(event);
    return true;
}

bool Input::pushCancel(int pointerId) {
    // A pointer whose down is still queued is not in held_ yet, so its position stays at the
    // default here; frameStart() fills in the real one.
    PointerEvent cancel{PointerEventType::Cancel, pointerId, {}};
    for (auto& h : held_) {
        if (h.id == pointerId) cancel.position = h.position;
    }
    return push(cancel);
}

bool Input::heldAfterQueue(int pointerId) const {
    // Replays the queue over the present state: a held pointer with a queued up gives false, and a
    // further down after that gives true.
    bool held = false;
    for (auto& h : held_) held = held || h.id == pointerId;
    for (auto& e : queue_) {
        if (e.pointerId != pointerId) continue;
        if (e.type == PointerEventType::Down) held = true;
        if (e.type == PointerEventType::Up || e.type == PointerEventType::Cancel) held = false;
    }
    return held;
}

bool Input::isHeld(int pointerId) const {
    return std::any_of(held_.begin(), held_.end(),
                       [&](const auto& h) { return h.id == pointerId; });
}

Vec2 Input::pointerPosition() const {
    return held_.empty() ? lastPosition_ : held_.front().position;
}

float Input::getAxis(std::string_view name) {
    if (name == "Mouse X") return mouseX_;
    if (name == "Mouse Y") return mouseY_;
    // insert() reports true only for a name not seen before, so an unknown axis read every frame
    // is logged once.
    if (unknownAxesReported_.insert(std::string(name)).second) {
        log_.warn(str("input: unknown axis '", name, "' reads 0"));
    }
    return 0;
}

void Input::addListener(PointerEventListener& listener) {
    std::erase_if(listeners_, [](const auto& l) { return !l; });
    for (auto& l : listeners_) {
        if (l.get() == &listener) return;
    }
    listeners_.emplace_back(listener);
}

void Input::removeListener(PointerEventListener& listener) {
    std::erase_if(listeners_, [&](const auto& l) { return !l || l.get() == &listener; });
}

Input::HeldPointer* Input::findHeld(int pointerId) {
    for (auto& h : held_) {
        if (h.id == pointerId) return &h;
    }
    return nullptr;
}

void Input::addMovement(Vec2 delta) {
    // A move of 10 pixels down the screen lowers the Y axis by 10 times kAxisUnitsPerPixel.
    // Several moves in one frame add up.
    mouseX_ += delta.x * kAxisUnitsPerPixel;
    mouseY_ -= delta.y * kAxisUnitsPerPixel;  // screen y grows downwards, the axis upwards
}

bool Input::apply(const PointerEvent& e) {
    HeldPointer* held = findHeld(e.pointerId);
    const bool primary = held && held == &held_.front();
    switch (e.type) {
        case PointerEventType::Down:
            if (held) {
                log_.debug(str("input: down of pointer ", e.pointerId, " dropped: already held"));
                return false;
            }
            held_.push_back({e.pointerId, e.position});
            // The position jumps to the new touch without addMovement(), so touching down
            // elsewhere does not swing the axes.
            if (held_.size() == 1) lastPosition_ = e.position;
            pressedThisFrame_ = true;
            return true;
        case PointerEventType::Move:
            if (held) {
                if (primary) addMovement(e.position - held->position);
                held->position = e.position;
                if (primary) lastPosition_ = e.position;
            } else if (held_.empty()) {
                addMovement(e.position - lastPosition_);
                lastPosition_ = e.position;
            }
            return true;
        case PointerEventType::Up:
        case PointerEventType::Cancel:
            if (!held) {
                log_.debug(str("input: ", pointerEventTypeName(e.type), " of pointer ", e.pointerId,
                               " dropped: it is not held"));
                return false;
            }
            // A cancel carries the last known position, not a new one, so it adds no movement.
            if (primary && e.type == PointerEventType::Up) {
                addMovement(e.position - held->position);
                lastPosition_ = e.position;
            }
            // held points into held_, so its last use has to come before this erase. The next
            // oldest pointer then becomes the first.
            std::erase_if(held_, [&](const auto& h) { return h.id == e.pointerId; });
            releasedThisFrame_ = true;
            return true;
    }
    return false;
}

void Input::dispatch(const PointerEvent& event) {
    std::erase_if(listeners_, [](const auto& l) { return !l; });
    const auto listeners = listeners_;  // a listener may add or remove listeners
    // A listener removed during this loop still gets the event from the copy; one that was
    // destroyed tests false and is skipped.
    for (auto& l : listeners) {
        if (l) l->onPointerEvent(event);
    }
}

void Input::pushBackKey() {
    if (backKeyTap) backKeyTap();
    if (queuedBackPresses_ >= kMostQueuedBackPresses) {
        log_.debug("input: back key pressed faster than frames run; dropped");
        return;
    }
    ++queuedBackPresses_;
}

void Input::frameStart() {
    // One press is used up per frame, so three quick presses read as pressed on three frames in a
    // row.
    backPressedThisFrame_ = queuedBackPresses_ > 0;
    if (backPressedThisFrame_) --queuedBackPresses_;
    mouseX_ = mouseY_ = 0;
    pressedThisFrame_ = releasedThisFrame_ = false;
    floodReported_ = false;
    std::vector<PointerEvent> events;
    events.swap(queue_);  // events pushed while dispatching wait for the next frame
    // Reset together with the swap, so moves pushed by listeners are counted against the new
    // queue.
    queuedMoves_ = 0;
    for (auto& e : events) {
        PointerEvent event = e;
        if (event.type == PointerEventType::Cancel) {
            // Looked up now, after the earlier events of this batch, so the cancel lands where the
            // pointer last was.
            if (HeldPointer* h = findHeld(event.pointerId)) event.position = h->position;
        }
        // State changes first, so a listener that queries the input sees the event already
        // applied.
        if (apply(event)) dispatch(event);
    }
}

void Input::applicationPause(bool paused) {
    if (!paused) return;
    // Gathers pointers held now or about to be, then cancels those the queue does not already end.
    // The cancels are queued too and take effect at the next frameStart().
    std::vector<int> ids;
    for (auto& h : held_) ids.push_back(h.id);
    for (auto& e : queue_) {
        if (e.type == PointerEventType::Down) ids.push_back(e.pointerId);
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (int id : ids) {
        if (heldAfterQueue(id)) pushCancel(id);
    }
}

}  // namespace bc
