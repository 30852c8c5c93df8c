#pragma once
// On every traffic object: how it reacts when the rider crashes into it. A car stops dead on
// its route, a pedestrian or an animal stops and plays its hit reaction, a train vanishes. The
// rider's crash has already made the body kinematic and removes the object 1.5 s later.

#include "platform/animation/animator.h"
#include "platform/engine/component.h"
#include "run/traffic_type.h"

namespace bc {

class SplineFollower;
struct Collision;

class TrafficBehaviourController : public Component {
public:
    static constexpr int Hit = Animator::stringToHash("hit");

    TrafficType trafficType = TrafficType::Car;

    // The reaction to a crash; `col` is the rider's collision, whose other object is this one.
    void TrafficBehaviour(const Collision& col);
    void Car(SplineFollower* sp);
    void Human(Animator* anim);
    void Animal(Animator* anim);

private:
    // Pedestrians and animals: stop walking and play the hit reaction.
    void stopAndReact(Animator* anim);
};

}  // namespace bc
