/*
 * Eases a yaw toward the rider's heading after each frame's updates and applies it to both the
 * follow offset and the camera. Losing the follow or its player clears following_, which makes the
 * next valid frame snap.
 */
#include "run/route_heading_camera.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "run/camera_follow.h"

namespace bc {

float RouteHeadingCamera::headingOf(Vec3 forward, float fallback) {
    if (!std::isfinite(forward.x) || !std::isfinite(forward.z)) return fallback;
    // A nearly vertical forward has no usable heading, so the previous yaw stands.
    if (forward.x * forward.x + forward.z * forward.z < 1e-6f) return fallback;
    return std::atan2(forward.x, forward.z) / kDegToRad;
}

float RouteHeadingCamera::easedYaw(float current, float target, float catchUp, float dt) {
    // From 350 to 10 the difference is -340, which becomes +20, the short way round.
    float turn = std::fmod(target - current, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    // The exponential makes the easing independent of frame rate: two half steps keep the same
    // share as one whole step.
    const float kept = std::exp(-std::max(0.0f, catchUp) * std::max(0.0f, dt));
    return current + turn * (1 - kept);
}

void RouteHeadingCamera::LateUpdate() {
    CameraFollow* f = follow.get();
    if (!f || !f->followPlayer || !f->player) {
        following_ = false;
        return;
    }
    const float target = headingOf(f->player->transform().forward(), yaw_);
    yaw_ = following_ ? easedYaw(yaw_, target, catchUp, engine().time().deltaTime()) : target;
    following_ = true;
    place(yaw_);
}

void RouteHeadingCamera::place(float yaw) {
    const Quat turn = Quat::euler(0, yaw, 0);
    // Starts from the authored offset each time, so turns do not accumulate.
    follow->offset = turn * offset;
    // The follow places the camera after this; placing it here too keeps this frame framed
    // whichever of the two runs first.
    transform().setPosition(follow->player->transform().position() + follow->offset);
    transform().setRotation(turn * tilt_.of({pitch, 0, 0}));
}

}  // namespace bc
