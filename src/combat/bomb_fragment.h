#pragma once
// Debris a bomb throws about: after `Time` seconds it loses its physics body and stays put.

#include "platform/engine/component.h"

namespace bc {

class BombFragment : public Component {
public:
    float Time = 6;
    bool IsShoot = false;

    void DELIT();

protected:
    void Start() override;
};

}  // namespace bc
