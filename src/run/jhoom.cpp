#include "run/jhoom.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace bc {

void Jhoom::Start() {
    orgY = transform().position().y;
}

void Jhoom::Update() {
    const float phase = engine().time().time() * waveSpeed;
    Vec3 position = transform().position();
    position.y = orgY + moveDis * std::sin(phase);
    transform().setPosition(position);

    Vec3 euler = transform().localEulerAngles();
    euler.z = kRockDegrees * std::sin(phase + kRockPhase);
    transform().setLocalEulerAngles(euler);
}

}  // namespace bc
