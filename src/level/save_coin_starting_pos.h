#pragma once
// One coin picture of the coin flight. It remembers where it sits when shown, so the flight can
// put it back after it has flown, and every time it is put away it chimes and buzzes: that is
// the arrival the player hears and feels.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace bc {

class SaveCoinStartingPos : public Component {
public:
    static constexpr float kArrivalPulse = 3;  // hundredths of a second

    Vec3 StaringPos;  // local position when last activated

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bc
