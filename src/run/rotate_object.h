#pragma once
// Spins a prop at a steady rate about an axis of its own or of the world.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "run/rotation_space.h"

namespace bc {

class RotateObject : public Component {
public:
    float speed = 10;  // degrees per second along `axes`
    Vec3 axes = Vec3::up();
    RotationSpace space = RotationSpace::Self;

protected:
    void Update() override;
};

}  // namespace bc
