#pragma once
// What a UI object does with the pointer. A component joins in by implementing one or more
// of these next to Component; the event system finds them on the object the pointer hits or
// on its nearest ancestor that has one, and calls them only while the component is active and
// enabled.
//
//   class HoldArea : public Component, public PointerDownHandler, public PointerUpHandler {
//       void OnPointerDown(const PointerEventData&) override { held = true; }
//       void OnPointerUp(const PointerEventData&) override { held = false; }
//   };
//
// Down goes to the object under the pointer; up and drag go to the object that got the down,
// wherever the pointer is by then; a click is an up over the same object that got the down.

#include "platform/engine/math.h"

namespace bc {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;           // where the pointer is now
    Vec2 pressPosition;      // where it went down
    Vec2 delta;              // movement since the last event of this pointer (drags)
    bool cancelled = false;  // an up that the system forced (no click follows)
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace bc
