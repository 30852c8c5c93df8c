/*
 * Turns the object every frame by its axes scaled with speed and frame time.
 */
#include "run/rotate_object.h"

#include "platform/engine/engine.h"

namespace bc {

void RotateObject::Update() {
    rotateIn(transform(), axes * (speed * engine().time().deltaTime()), space);
}

}  // namespace bc
