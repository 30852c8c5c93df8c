/*
 * Picks a crash reaction from the traffic type and applies it to the components found around this
 * object. Cars and walkers are stopped through their path follower, which `followerOf` looks up;
 * walkers also fire the animator's hit trigger, while a train is simply deactivated. The collision
 * itself is not read, so the type alone decides. A missing component is logged, not treated as
 * fatal.
 */
#include "run/traffic_behaviour_controller.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/paths/spline_follower.h"
#include "platform/physics/collision.h"

namespace bc {
namespace {

// The follower that carries a traffic object: on the object itself, or on the root it belongs
// to when the model with the animator sits below it.
SplineFollower* followerOf(const GameObject& object) {
    if (auto* own = object.getComponentInParent<SplineFollower>()) return own;
    // Reached only when the upward search finds nothing, for a follower placed below the object.
    return object.getComponentInChildren<SplineFollower>(true);
}

}  // namespace

void TrafficBehaviourController::TrafficBehaviour(const Collision& /*col*/) {
    switch (trafficType) {
        case TrafficType::Car:
            Car(followerOf(gameObject()));
            break;
        case TrafficType::Human:
            Human(getComponentInChildren<Animator>(true));
            break;
        case TrafficType::Animal:
            Animal(getComponentInChildren<Animator>(true));
            break;
        case TrafficType::Train:
            gameObject().setActive(false);
            break;
        default:
            log().warn(str("TrafficBehaviourController ", name(), ": unknown traffic type ",
                           static_cast<int>(trafficType), "; no reaction"));
            break;
    }
}

void TrafficBehaviourController::Car(SplineFollower* sp) {
    if (!sp) {
        log().warn(str("TrafficBehaviourController ", name(), ": a car without a path follower"));
        return;
    }
    // A car's follower is switched off altogether, whereas `stopAndReact` leaves the follower
    // enabled and only clears its flag.
    sp->setEnabled(false);
    sp->isAiScript = false;
}

void TrafficBehaviourController::Human(Animator* anim) {
    stopAndReact(anim);
}

void TrafficBehaviourController::Animal(Animator* anim) {
    stopAndReact(anim);
}

void TrafficBehaviourController::stopAndReact(Animator* anim) {
    if (!anim) {
        log().warn(str("TrafficBehaviourController ", name(), ": no animator to react with"));
        return;
    }
    // The search starts at the animator's object, which may be a child model, so the follower is
    // normally found further up.
    if (auto* sp = followerOf(anim->gameObject())) {
        sp->isAiScript = false;
    } else {
        log().warn(str("TrafficBehaviourController ", name(), ": no path follower to stop"));
    }
    log().info("LevelFail");
    anim->setTrigger(Hit);
}

}  // namespace bc
