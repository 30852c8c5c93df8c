#pragma once
// Turns a preview model about its up axis: a steady automatic spin while nobody touches it or
// the pointer is still, and a turn that follows the pointer's horizontal movement while it drags.
// With the defaults the model spins by -30 degrees a second, and a drag turns it by -4 degrees
// per unit of pointer movement ("Mouse X": ten logical pixels make one unit).

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace bc {

class RotateModelInSelection : public Component {
public:
    float autoSensitivityX = -1;
    float manualSensitivityX = -4;
    float rotationX = 0;
    Vec3 targetVector;
    float inputX = 0;

    static constexpr float kAutoDegreesPerSecond = 30;

protected:
    void Update() override;
};

}  // namespace bc
