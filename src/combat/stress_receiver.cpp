/*
 * Lays a fading shake over whatever else moves the camera. `InduceStress` raises `_trauma` and
 * shuts a gate that the delayed `delay` call opens again; `Update` turns `_trauma` into an offset
 * and remembers it, so that the next frame can replace it.
 */
#include "combat/stress_receiver.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/portable_math.h"
#include "platform/world/perlin_noise.h"

namespace bc {

void StressReceiver::Awake() {
    keepFirst(Instance, *this);
}

void StressReceiver::InduceStress(float Stress) {
    if (!IsAvailable) return;
    _trauma = clamp(_trauma + Stress, 0, 1);
    IsAvailable = false;
    if (!isInvoking("delay")) invoke("delay", kRefractory, [this] { delay(); });
}

void StressReceiver::delay() {
    IsAvailable = true;
}

void StressReceiver::Update() {
    shake = portable::pow(_trauma, TraumaExponent);
    Transform& t = transform();
    if (shake > 0) {
        Shaking = true;
        const float seed = engine().time().time() * kNoiseRate;
        // Noise from 0 to 1 is stretched to -1 to 1, and a different `k` for each axis keeps the
        // six motions from moving in step.
        auto n = [seed](float k) { return 2 * perlinNoise(k, seed) - 1; };
        const Vec3 position{MaximumTranslationShake.x * n(0), MaximumTranslationShake.y * n(1),
                            MaximumTranslationShake.z * n(2)};
        const Vec3 rotation{MaximumAngularShake.x * n(3), MaximumAngularShake.y * n(4),
                            MaximumAngularShake.z * n(5)};
        const Vec3 newPosition = position * shake;
        const Vec3 newRotation = rotation * shake;
        // Only the change in offset is added: going from 0.2 to 0.5 moves the camera by 0.3.
        // Without the subtraction the offsets would pile up and the camera would drift.
        t.setLocalPosition(t.localPosition() + newPosition - _lastPosition);
        t.setLocalEulerAngles(t.localEulerAngles() + newRotation - _lastRotation);
        _lastPosition = newPosition;
        _lastRotation = newRotation;
        // Trauma drops after it has been used, so 0.3 shakes for about 0.3 s and the frame after
        // it reaches zero takes the branch below.
        _trauma = clamp(_trauma - engine().time().deltaTime(), 0, 1);
    } else if (_lastPosition != Vec3::zero() || _lastRotation != Vec3::zero()) {
        t.setLocalPosition(t.localPosition() - _lastPosition);
        t.setLocalEulerAngles(t.localEulerAngles() - _lastRotation);
        _lastPosition = Vec3::zero();
        _lastRotation = Vec3::zero();
        Shaking = false;
    }
}

}  // namespace bc
