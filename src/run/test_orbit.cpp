/*
 * Turns the prop about its target by speed times frame time, so the orbit rate does not depend on
 * the frame rate.
 */
#include "run/test_orbit.h"

#include "platform/engine/engine.h"
#include "run/rotation_space.h"

namespace bc {

void Test::Update() {
    if (!target || (!Test1 && !Test2)) return;
    const float degrees = Rotate_Speed * engine().time().deltaTime();
    const Vec3 centre = target->transform().position();
    if (Test1) rotateAround(transform(), centre, Vec3::up(), degrees);
    // With both flags set, this turn starts from where the first one left the prop.
    if (Test2) rotateAround(transform(), centre, Vec3::forward(), degrees);
}

}  // namespace bc
