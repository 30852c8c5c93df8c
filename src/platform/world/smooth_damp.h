#pragma once
// Critically damped smoothing toward a moving target: the value eases in and out, never
// overshoots the target, and carries its own velocity from call to call (the caller keeps it).
// Used where something should chase a target at a natural pace (a falling wreck, a camera).
//
// smoothTime is roughly the time to reach the target (at least 0.0001 s); maxSpeed caps the
// speed of approach (kNoSpeedLimit for none; a negative limit counts as 0); deltaTime is the
// step in seconds. A step that is not positive, or inputs that are not finite numbers, leave
// the value and the velocity as they were.

#include <limits>

#include "platform/engine/math.h"

namespace bc {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime);

}  // namespace bc
