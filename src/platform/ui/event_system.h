#pragma once
// Turns the dispatched pointer stream into UI events. At the start of each frame the input
// service hands over the queued events; for each press the event system finds the topmost UI
// object that takes the pointer and delivers, each to the nearest object (from the hit upwards)
// that handles it:
//   - down at once;
//   - drag for every move once the pointer has moved kDragThreshold from where it went down;
//   - up when released, to the object that got the press, wherever the pointer is by then;
//   - click when released over the same click handler the press hit, unless a drag handed the
//     gesture to another object (a swipe on a scroll view is not a tap on the button in it).
// A cancelled pointer gets its up, never a click.
//
// What takes the pointer: an active object with an enabled raycastTarget image, a button, a
// slider, a scroll view or any other enabled pointer-handling component. Topmost means: root
// canvases by sort order (higher first), then, inside a canvas, the object drawn last (later
// siblings over earlier ones, children over their parent).

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/engine/log.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"
#include "platform/input/pointer_event_listener.h"

namespace bc {

class Canvas;
class GameObject;

class EventSystem final : public EngineSystem, public PointerEventListener {
public:
    static constexpr float kDragThreshold = 8;  // logical pixels

    EventSystem(Input& input, Log& log);

    // Called by each canvas when it is activated; a canvas stays known until destroyed.
    void registerCanvas(Canvas& canvas);
    // Root canvases in drawing order, bottom first.
    std::vector<Canvas*> canvases(bool includeInactive = false) const;

    // The topmost object taking the pointer at a screen point, or nullptr.
    GameObject* raycast(Vec2 point) const;
    static bool takesPointer(const GameObject& object);

    // The object that got the press of a held pointer (nullptr when the press hit nothing).
    GameObject* pressedObject(int pointerId) const;
    bool isDragging(int pointerId) const;

    void onPointerEvent(const PointerEvent& event) override;

private:
    struct KnownCanvas {
        Ref<Canvas> canvas;
        uint64_t order;
    };
    struct Press {
        Ref<GameObject> hit;
        Ref<GameObject> downTarget, upTarget, clickTarget, dragTarget;
        Vec2 pressPosition, lastPosition;
        bool dragging = false;
        bool clickEligible = true;
    };
    void pointerDown(const PointerEvent& event);
    void pointerMove(const PointerEvent& event);
    void pointerUp(const PointerEvent& event, bool cancelled);

    Log& log_;
    mutable std::vector<KnownCanvas> canvases_;
    uint64_t nextOrder_ = 0;
    std::map<int, Press> presses_;
};

}  // namespace bc
