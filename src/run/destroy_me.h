#pragma once
// Removes a spent effect: each time its object is activated, the object is destroyed 3 s of game
// time later.

#include "platform/engine/component.h"

namespace bc {

class DestroyMe : public Component {
public:
    static constexpr float kLifetime = 3.0f;

protected:
    void OnEnable() override;
};

}  // namespace bc
