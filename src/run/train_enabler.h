#pragma once
// A trigger zone ahead of a train: anything entering it sets the train rolling, so the train
// is already moving when the rider reaches the crossing.

#include "platform/animation/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class TrainEnabler : public Component {
public:
    static constexpr int Hit = Animator::stringToHash("hit");

    Ref<Animator> train;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace bc
