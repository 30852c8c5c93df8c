#pragma once
// A helicopter rotor: turns about its own axes at set rates.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace bc {

class HeliRotorController : public Component {
public:
    // Degrees per second about the own x, y and z axes.
    float Rotationxaxis = 0;
    float Rotationyaxis = 0;
    float Rotationzaxis = 0;

protected:
    void Update() override;

private:
    EulerTurn step_;  // frames of one length at one rate turn by the same quaternion
};

}  // namespace bc
