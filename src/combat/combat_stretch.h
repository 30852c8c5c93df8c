#pragma once
// A zone on the route where a combat stretch comes alive as the rider reaches it: its enemies
// start to move, its floating targets come up, the shooting screen is shown, and each bomb is
// dropped its own delay later.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class MoveForward;

class CombatStretch : public Component {
public:
    struct DroppedBomb {
        Ref<GameObject> bomb;  // with its fragments below it
        float delay = 0;
    };

    std::vector<Ref<MoveForward>> enemies;
    std::vector<Ref<GameObject>> targets;
    std::vector<DroppedBomb> bombs;

    bool started() const { return started_; }
    void StartStretch();

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    bool started_ = false;
};

}  // namespace bc
