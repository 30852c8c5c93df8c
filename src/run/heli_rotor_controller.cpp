#include "run/heli_rotor_controller.h"

#include "platform/engine/engine.h"

namespace bc {

void HeliRotorController::Update() {
    const float dt = engine().time().deltaTime();
    transform().rotate(Vec3{Rotationxaxis * dt, Rotationyaxis * dt, Rotationzaxis * dt});
}

}  // namespace bc
