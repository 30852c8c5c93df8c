#pragma once
// The camera shaker. Trauma (0 to 1) comes in through `InduceStress`, at most once every 0.2 s;
// each frame it shakes the camera by Perlin noise scaled by trauma ^ `TraumaExponent` and decays
// by one per second of game time. The offsets it applies are taken back exactly on the first
// calm frame, so the camera ends where its own movement put it. The first shaker is `Instance`.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {

class StressReceiver : public Component {
public:
    static inline Ref<StressReceiver> Instance;

    static constexpr float kRefractory = 0.2f;  // seconds in which new trauma is dropped
    static constexpr float kNoiseRate = 25.0f;

    float TraumaExponent = 1;
    Vec3 MaximumAngularShake{5, 5, 5};
    Vec3 MaximumTranslationShake{0.75f, 0.75f, 0.75f};
    float shake = 0;
    bool Shaking = false;

    void InduceStress(float Stress);
    void delay();

    float trauma() const { return _trauma; }
    bool isAvailable() const { return IsAvailable; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _trauma = 0;
    Vec3 _lastPosition;
    Vec3 _lastRotation;
    bool IsAvailable = true;
};

}  // namespace bc
