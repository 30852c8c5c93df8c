#pragma once
// An enemy gun that keeps pointing at the player while the level is being played.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class GunLook : public Component {
public:
    Ref<GameObject> player;

protected:
    void Update() override;
};

}  // namespace bc
