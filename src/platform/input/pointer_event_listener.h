#pragma once
// Whoever consumes the dispatched pointer stream (the UI event system) implements this, so that
// input knows nothing of the UI. A listener is an Object: the input service holds it by Ref and
// simply stops calling it once it is gone.

#include "platform/engine/ref.h"
#include "platform/input/pointer_event.h"

namespace bc {

class PointerEventListener : public Object {
public:
    // Called at the start of a frame, once per accepted event, in the order they were queued.
    virtual void onPointerEvent(const PointerEvent& event) = 0;
};

}  // namespace bc
