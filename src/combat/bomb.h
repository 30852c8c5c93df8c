#pragma once
// A bomb: 0.3 s after it first runs it blasts every physics body within `ExplosionRadius` away
// from it (an instant change of velocity) and is gone.

#include "platform/engine/component.h"

namespace bc {

class Bomb : public Component {
public:
    static constexpr float kFuse = 0.3f;

    float ExplosionRadius = 20;
    float ExplosionForce = 1000;
    float power = 3;  // the upward modifier

    void ExplosionDamage();

protected:
    void Start() override;
};

}  // namespace bc
