#include "platform/world/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace bc {

namespace {

constexpr float kShortestSmoothTime = 0.0001f;

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The spring's decay over one step, exp(-omega·dt), by its rational approximation: exact
// enough at game step sizes and never negative, however large the step.
float decay(float omegaStep) {
    return 1.0f / (1.0f + omegaStep + 0.48f * omegaStep * omegaStep +
                   0.235f * omegaStep * omegaStep * omegaStep);
}

}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0) || !std::isfinite(deltaTime) || !std::isfinite(current) ||
        !std::isfinite(target) || !std::isfinite(velocity) || std::isnan(smoothTime) ||
        std::isnan(maxSpeed)) {
        return current;
    }
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    maxSpeed = std::max(0.0f, maxSpeed);
    const float omega = 2.0f / smoothTime;
    const float k = decay(omega * deltaTime);

    const float wanted = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    target = current - change;  // the speed limit moves the target within reach

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    float result = target + (change + temp) * k;

    // Never pass the real target: land on it and stop. Starting on it counts as arrived, in
    // either direction, so leftover velocity cannot carry the value off again.
    const float toTarget = wanted - current;
    if (toTarget == 0 || (toTarget > 0) == (result > wanted)) {
        result = wanted;
        velocity = 0;
    }
    return result;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    if (!(deltaTime > 0) || !std::isfinite(deltaTime) || !finite(current) || !finite(target) ||
        !finite(velocity) || std::isnan(smoothTime) || std::isnan(maxSpeed)) {
        return current;
    }
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    maxSpeed = std::max(0.0f, maxSpeed);
    const float omega = 2.0f / smoothTime;
    const float k = decay(omega * deltaTime);

    const Vec3 wanted = target;
    Vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float changeLength = change.length();
    if (changeLength > maxChange) change = change * (maxChange / changeLength);
    target = current - change;

    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    Vec3 result = target + (change + temp) * k;

    const Vec3 toTarget = wanted - current;
    if (toTarget == Vec3::zero() || dot(toTarget, result - wanted) > 0) {
        result = wanted;
        velocity = Vec3::zero();
    }
    return result;
}

}  // namespace bc
