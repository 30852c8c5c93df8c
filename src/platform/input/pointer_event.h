#pragma once
// One raw pointer report (a mouse button or a finger), as a front end or the headless runner
// hands it to the input queue. Positions are logical pixels on the 390 x 844 portrait screen,
// origin at the top-left corner, x to the right and y downwards, like every touch API.

#include "platform/engine/math.h"

namespace bc {

enum class PointerEventType {
    Down,    // a finger touched or the button was pressed
    Up,      // released
    Move,    // moved, held (a drag) or not (hover)
    Cancel,  // the system took the pointer away (app paused, gesture stolen): released, no click
};

const char* pointerEventTypeName(PointerEventType type);

struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    int pointerId = 0;
    Vec2 position;
};

}  // namespace bc
