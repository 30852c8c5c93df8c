/*
 * Start switches following on; from then each LateUpdate sets the position afresh from the
 * player's, so no error builds up over time.
 */
#include "run/camera_follow.h"

#include "platform/engine/engine.h"
#include "platform/world/camera.h"

namespace bc {

void CameraFollow::Awake() {
    takeOver(instance, *this);
    cameraComponent = getComponent<Camera>();
}

void CameraFollow::Start() {
    followPlayer = true;
}

void CameraFollow::LateUpdate() {
    if (!followPlayer || !player) return;
    transform().setPosition(player->transform().position() + offset);
}

}  // namespace bc
