#pragma once
// A small scripted mover for scene objects and cut scenes: rolls forward along its own facing
// at a steady speed, or circles a target about the world's up axis.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "run/player_enum.h"

namespace bc {

class PlayerMove : public Component {
public:
    PlayerEnum GetPlayer = PlayerEnum::Myplayer;
    float PlayerSpeed = 0;   // world units per second
    float Rotate_Speed = 0;  // degrees per second
    Ref<GameObject> target;  // the centre of the circle

protected:
    void FixedUpdate() override;
};

}  // namespace bc
