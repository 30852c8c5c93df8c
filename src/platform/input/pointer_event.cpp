/*
 * Maps each pointer event type to a fixed lowercase word.
 */
#include "platform/input/pointer_event.h"

namespace bc {

const char* pointerEventTypeName(PointerEventType type) {
    switch (type) {
        case PointerEventType::Down:
            return "down";
        case PointerEventType::Up:
            return "up";
        case PointerEventType::Move:
            return "move";
        case PointerEventType::Cancel:
            return "cancel";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

}  // namespace bc
