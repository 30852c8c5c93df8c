#pragma once
// An enemy's attack cadence: ready, then held for `timeBetweenAttacks` seconds of game time,
// then ready again. No attack is attached to it.

#include <string>

#include "platform/engine/component.h"

namespace bc {

class FlyingShooter : public Component {
public:
    std::string TargetTag = "Player";
    float timeBetweenAttacks = 2;

    void ResetAttack();
    bool attackHeld() const { return alreadyAttacked; }

protected:
    void Update() override;

private:
    bool alreadyAttacked = false;
};

}  // namespace bc
