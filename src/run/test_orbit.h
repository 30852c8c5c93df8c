#pragma once
// `Test`: a prop that circles a target, about the world's up axis, its forward axis, or both.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class GameObject;

class Test : public Component {
public:
    Ref<GameObject> target;
    float Rotate_Speed = 0;  // degrees per second
    bool Test1 = false;      // orbit about the world up axis
    bool Test2 = false;      // orbit about the world forward axis

protected:
    void Update() override;
};

}  // namespace bc
