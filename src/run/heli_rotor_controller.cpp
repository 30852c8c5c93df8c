#include "run/heli_rotor_controller.h"

#include "platform/engine/engine.h"

namespace bc {

void HeliRotorController::Update() {
    const float dt = engine().time().deltaTime();
    const Vec3 angles{Rotationxaxis * dt, Rotationyaxis * dt, Rotationzaxis * dt};
    // As Transform::rotate turns, with the turn of frames of one length worked out once.
    Transform& t = transform();
    t.setLocalRotation(t.localRotation() * step_.of(angles));
}

}  // namespace bc
