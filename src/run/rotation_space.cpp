/*
 * Applies incremental turns to a transform, in place or around a point.
 */
#include "run/rotation_space.h"

#include "platform/engine/transform.h"

namespace bc {

void rotateIn(Transform& transform, Vec3 eulerDegrees, RotationSpace space) {
    if (space == RotationSpace::Self) {
        transform.rotate(eulerDegrees);
        return;
    }
    // Multiplying on the left applies the new turn after the current rotation, hence about world
    // axes.
    transform.setRotation(Quat::euler(eulerDegrees) * transform.rotation());
}

void rotateAround(Transform& transform, Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::angleAxis(degrees, axis);
    // An offset of (0, 0, 2) turned 90 degrees about up becomes (2, 0, 0).
    transform.setPosition(point + turn * (transform.position() - point));
    transform.setRotation(turn * transform.rotation());
}

}  // namespace bc
