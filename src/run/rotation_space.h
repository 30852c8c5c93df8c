#pragma once
// Whether a rotation is about an object's own axes or the world's.

#include "platform/engine/math.h"

namespace bc {

class Transform;

enum class RotationSpace { Self = 0, World = 1 };

// Rotates by Euler angles (degrees) about the axes `space` names.
void rotateIn(Transform& transform, Vec3 eulerDegrees, RotationSpace space);
// Orbits `transform` about the line through `point` along `axis` by `degrees`, turning it with
// the orbit.
void rotateAround(Transform& transform, Vec3 point, Vec3 axis, float degrees);

}  // namespace bc
