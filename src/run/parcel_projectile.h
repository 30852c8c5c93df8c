#pragma once
// A thrown pizza. It flies straight at its customer at a fixed speed, one move per physics
// step, and on arrival completes the checkpoint that threw it: whichever zone the rider has
// entered since, this pizza pays for its own customer. Without a target it hangs still.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class CheckPointHandler;
class Collider;

class ParcelProjectile : public Component {
public:
    // Closer than this to the target counts as arrived.
    static constexpr float kArrivalDistance = 1.0f;
    // A direction shorter than this is no direction: the pizza does not move.
    static constexpr float kNoDirection = 1e-5f;

    Ref<GameObject> target;  // where the pizza flies; set when thrown
    float speed = 5;         // world units per second

    // Who threw the pizza, and from which zone: the checkpoint it completes on arrival.
    Ref<CheckPointHandler> thrower;
    Ref<Collider> launchZone;

    // Sets where the pizza flies and which checkpoint it completes on arrival.
    void launch(GameObject& customer, CheckPointHandler& by, Collider& zone);

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void arrive();
    bool arrived_ = false;
};

}  // namespace bc
