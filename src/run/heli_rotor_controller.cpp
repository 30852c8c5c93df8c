#include "run/heli_rotor_controller.h"

#include <cstring>

#include "platform/engine/engine.h"

namespace bc {

void HeliRotorController::Update() {
    const float dt = engine().time().deltaTime();
    const Vec3 angles{Rotationxaxis * dt, Rotationyaxis * dt, Rotationzaxis * dt};
    if (!stepKnown_ || std::memcmp(&angles, &stepAngles_, sizeof angles) != 0) {
        stepAngles_ = angles;
        stepTurn_ = Quat::euler(angles);
        stepKnown_ = true;
    }
    // As Transform::rotate turns, with the turn worked out once.
    Transform& t = transform();
    t.setLocalRotation(t.localRotation() * stepTurn_);
}

}  // namespace bc
