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

    // Keeps the pitch and yaw it has and rocks about z.
    const Vec2 kept = transform().localRotation().pitchAndYaw();
    transform().setLocalEulerAngles(
        {kept.x, kept.y, kRockDegrees * portable::sin(phase + kRockPhase)});
}

}  // namespace bc
