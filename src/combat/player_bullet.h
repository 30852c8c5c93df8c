#pragma once
// The flight of one of the player's missiles toward an enemy: it chases the zone it was aimed
// at at a fixed speed, never overshooting it, so a live target is met; with no target it flies
// straight on. It is spent on anything solid it strikes and gone after `lifetime` seconds.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {

class PlayerBullet : public Component {
public:
    float speed = 600;  // units per second
    float lifetime = 4;
    Ref<GameObject> target;
    Vec3 heading = Vec3::forward();  // without a target
    bool homing = true;              // false: something else (an arc flight) moves it
    // The enemy zone it went for ("Hit" or "Head"): when another missile (or this one, passing
    // through) brought its enemy down first, it turns to the nearest enemy still flying.
    std::string zone;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void retarget();
};

}  // namespace bc
