/*
 * Enters a camera in the engine's CameraRegistry while it is enabled and lets that registry choose
 * the current one.
 */
#include "platform/world/camera.h"

#include "platform/engine/engine.h"
#include "platform/world/camera_registry.h"

namespace bc {

bool Camera::isCurrent() const {
    return current(engine()) == this;
}

Camera* Camera::current(const Engine& engine) {
    const CameraRegistry* registry = engine.service<CameraRegistry>();
    return registry ? registry->current() : nullptr;
}

void Camera::OnEnable() {
    // Without a registry this enabling goes unrecorded until the next OnEnable.
    if (auto* registry = engine().service<CameraRegistry>()) registry->add(*this);
}

void Camera::OnDisable() {
    if (auto* registry = engine().service<CameraRegistry>()) registry->remove(*this);
}

}  // namespace bc
