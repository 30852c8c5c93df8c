/*
 * Drives the rider one physics step at a time and turns a traffic collision into a timed crash.
 * FixedUpdate makes sure the follower has a route, moves it if riding() allows, then refreshes
 * trail and animation. DieState withdraws startMoving, halts the obstacle, swaps the rider for a
 * wreck and schedules three delayed actions: obstacle removal, release of the isCalled guard and
 * the level fail. Revive undoes only the swap, so other code must set startMoving before the bike
 * rolls again.
 */
#include "run/player_controller.h"

#include "data/player_manager.h"
#include "data/reference_manager.h"
#include "level/game_play_manager.h"
#include "platform/engine/log.h"
#include "platform/paths/spline_follower.h"
#include "platform/paths/spline_path.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/trail_emitter.h"
#include "run/bike_controller.h"
#include "run/death_prefab_handler.h"
#include "run/later_hooks.h"
#include "run/parcel_script.h"
#include "run/traffic_behaviour_controller.h"

namespace bc {
namespace {

constexpr const char* kTrafficTag = "Traffic";
constexpr const char* kFailInvoke = "InvokeableFail";

// The top speed the trail stops at; the tuning's own default when the scene has none.
float maxSpeedOfRider() {
    const auto& registry = ReferenceManager::instance;
    if (registry && registry->playerManager) return registry->playerManager->maxSpeed;
    return PlayerManager{}.maxSpeed;
}

}  // namespace

Transform& PlayerController::myTransform() const {
    return transform();
}

// Runs again when Revive reactivates the object, so the follower is then handed the same route
// once more.
void PlayerController::OnEnable() {
    if (splineFollowAScript && myPathScript) splineFollowAScript->setPath(myPathScript);
}

void PlayerController::MovePlayer() {
    if (splineFollowAScript) splineFollowAScript->advance();
}

void PlayerController::FixedUpdate() {
    if (!splineFollowAScript) {
        // The flag limits this warning to one per component; without it the log would gain a line
        // every physics step.
        if (!warnedNoFollower_) {
            warnedNoFollower_ = true;
            log().warn(str("PlayerController ", name(), ": no path follower to ride with"));
        }
        return;
    }
    if (!splineFollowAScript->hasPath()) {
        // The route arrives with the level; the first step only hands it over.
        if (myPathScript) splineFollowAScript->setPath(myPathScript);
        // Nothing moves or animates on the handover step; riding starts with the next one, once
        // hasPath() holds.
        return;
    }
    if (riding()) MovePlayer();
    updateTrail();
    updateAnimation();
}

void PlayerController::updateTrail() {
    if (!trail) return;
    const float speed = splineFollowAScript->followSpeed;
    // With a top speed of 12 the trail is off at 4.9, on from 5 to just under 12, and off again at
    // 12. It follows the follower's speed setting, not whether the rider is moving.
    trail->emitting = speed >= kTrailSpeed && speed < maxSpeedOfRider();
}

void PlayerController::updateAnimation() {
    const bool moving = riding();
    if (playerAnimator) {
        playerAnimator->setBool(Moving, moving);
        playerAnimator->setFloat(Speed, moving ? 1.0f : 0.0f);
    }
    if (anim) anim->setBool(Trigger, moving);
    // Called while standing too, with moving false, so the wheels learn that the ride has stopped.
    if (controller) controller->TireMovement(moving, tireSpeed);
}

void PlayerController::OnCollisionEnter(const Collision& collision) {
    DieState(collision);
}

void PlayerController::DieState(const Collision& other) {
    GameObject* obstacle = other.gameObject.get();
    log().info(
        str("Collision with ", obstacle ? obstacle->name() : std::string("<gone>"), " Detected"));
    // The null test comes first because the other object may be gone by the time the collision is
    // handled. isCalled drops further contacts from the same crash, which would otherwise spawn
    // more wrecks and schedule more fails.
    if (!obstacle || !obstacle->compareTag(kTrafficTag) || isCalled) return;

    isCalled = true;
    startMoving = false;

    // A kinematic body ignores forces, so the impact no longer pushes the obstacle. The body named
    // by the collision is preferred; the search through the parents covers a collision that
    // carries none.
    if (Rigidbody* body = other.rigidbody.get()) {
        body->isKinematic = true;
    } else if (auto* own = obstacle->getComponentInParent<Rigidbody>()) {
        own->isKinematic = true;
    }
    if (auto* traffic = obstacle->getComponentInParent<TrafficBehaviourController>()) {
        traffic->TrafficBehaviour(other);
    } else {
        log().warn(str("PlayerController: traffic ", obstacle->name(),
                       " has no TrafficBehaviourController; it does not react"));
    }

    // The rider goes before the wreck appears in the same place, so the two never stand together.
    // The rest of this method and its delayed actions must therefore work with the rider's object
    // inactive.
    gameObject().setActive(false);
    spawnWreck();
    // Must follow spawnWreck, which sets the cashPrefabHandler whose boxes are released here.
    tumbleLoad();

    // The callback holds a Ref instead of the raw pointer so it can test whether the obstacle
    // still exists 1.5 s later.
    Ref<GameObject> hit(obstacle);
    engine()
        .tweens()
        .delayedCall(kObstacleRemovalDelay,
                     [hit] {
                         if (hit) hit->setActive(false);
                     })
        .link(*this);
    // The guard runs on real time and the fail on game time. At normal speed it clears after 1 s,
    // a second before the fail step, while startMoving stays false.
    engine().tweens().delayedCall(kCrashGuardTime, [this] { isCalled = false; }).link(*this);

    const auto& registry = ReferenceManager::instance;
    const Ref<PlayerSoundManager>& sound = registry && registry->playerController
                                               ? registry->playerController->mySoundHandler
                                               : mySoundHandler;
    playRiderSound(engine(), sound, AudioName::Fail);

    invoke(kFailInvoke, kFailDelay, [this] { InvokeableFail(); });
}

void PlayerController::spawnWreck() {
    // Clearing both first keeps Revive and tumbleLoad from acting on an earlier crash when no
    // wreck can be made this time.
    deathObject.reset();
    cashPrefabHandler.reset();
    if (!dieStateToInstantiate) {
        log().warn(str("PlayerController ", name(), ": no wreck template; nothing left behind"));
        return;
    }
    const Transform& here = myTransform();
    GameObject& wreck =
        engine().instantiate(dieStateToInstantiate, here.position(), here.rotation());
    deathObject = wreck;

    if (cashPrefab) {
        auto* handler = wreck.getComponent<DeathPrefabHandler>();
        // Stays null if the wreck has no handler or the handler has no point; the load then hangs
        // on the wreck's own transform.
        Transform* point =
            handler && handler->pointToCopyCash ? &handler->pointToCopyCash->transform() : nullptr;
        if (!point) {
            log().warn(str("PlayerController: wreck ", wreck.name(),
                           " has no point for the load; it drops at the wreck"));
            point = &wreck.transform();
        }
        GameObject& load =
            engine().instantiate(cashPrefab, point->position(), point->rotation(), point);
        // A running animator would keep writing the poses it animates and work against the physics
        // that tumbles the boxes.
        if (auto* loadAnimator = load.getComponent<Animator>()) loadAnimator->setEnabled(false);
        cashPrefabHandler = load;
    }
    // Comes after the load is attached, so a wreck template stored inactive appears complete.
    wreck.setActive(true);
}

void PlayerController::tumbleLoad() {
    if (!cashPrefabHandler) return;
    // Only direct children of the load count as boxes; each frees its own body and then the loose
    // pieces listed in its ParcelScript. Boxes lacking either part are skipped.
    for (Transform* child : cashPrefabHandler->transform().children()) {
        GameObject& box = child->gameObject();
        if (auto* body = box.getComponent<Rigidbody>()) body->isKinematic = false;
        if (auto* parcel = box.getComponent<ParcelScript>()) {
            for (const Ref<Rigidbody>& piece : parcel->rb) {
                if (piece) piece->isKinematic = false;
            }
        }
    }
}

void PlayerController::InvokeableFail() {
    GamePlayManager* flow = GamePlayManager::Instance.get();
    if (!flow) {
        log().warn("PlayerController: no level flow to fail the level with");
        return;
    }
    // A crash in the seconds after the level was already won must not turn the win into a
    // fail; after a revive the state stays ended with isDead set, and a new crash fails again.
    if (flow->currentGameState == GameState::GameEnd && !flow->isDead) {
        log().info("PlayerController: the level has already been won; the crash does not fail it");
        return;
    }
    // Set before Die so that the flow already counts as dead when Die runs, and so the check above
    // lets a crash after a revive through.
    flow->isDead = true;
    flow->Die();
    flow->TurnOffLevelSound();
}

void PlayerController::Revive() {
    // The wreck is hidden, not destroyed, and deathObject keeps naming it until the next crash.
    if (deathObject) deathObject->setActive(false);
    gameObject().setActive(true);
}

}  // namespace bc
