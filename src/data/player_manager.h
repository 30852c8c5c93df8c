#pragma once
// The rider's speed tuning, as the scene sets it: top speed and how fast the bike speeds up
// under a held finger and coasts down after release.

#include "platform/engine/component.h"

namespace bc {

class PlayerManager : public Component {
public:
    float maxSpeed = 10;
    float playerSpeedIncreaseTime = 0;
    float playerSpeedDecreaseTime = 0;
};

}  // namespace bc
