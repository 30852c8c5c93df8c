#include "run/jhoom.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/portable_math.h"

namespace bc {

void Jhoom::Start() {
    orgY = transform().position().y;
}

void Jhoom::Update() {
    const float phase = engine().time().time() * waveSpeed;
    Vec3 position = transform().position();
    position.y = orgY + moveDis * portable::sin(phase);
    transform().setPosition(position);

    Vec3 euler = transform().localEulerAngles();
    euler.z = kRockDegrees * portable::sin(phase + kRockPhase);
    transform().setLocalEulerAngles(euler);
}

}  // namespace bc
