#pragma once
// A missile's impact. On the player it shakes the camera and plays a hit sound; the player's own
// missile, entering an enemy's "Hit" zone, shakes the camera, leaves an impact effect for 3 s and
// brings the enemy down (the parent of the zone).

#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace bc {

class MizzileHitEffect : public Component {
public:
    static constexpr float kStress = 0.3f;
    static constexpr float kEffectSeconds = 3.0f;
    static constexpr int kPlayerHitSound = 2;

    bool Isplayer = false;
    Template HitEffect;

protected:
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace bc
