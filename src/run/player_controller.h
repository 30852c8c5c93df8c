#pragma once
// The rider. Carries the bike along the level's route while the player rides, keeps the body
// and bike animations, the wheel spin and the speed trail in step with it, and crashes into
// anything tagged "Traffic": the rider vanishes, a wreck with the tumbling load takes its place,
// the obstacle reacts and is removed, and the level fails 2 s later. A revive puts the rider
// back where it crashed.
//
// Riding needs two permissions: `isMoving` (the finger is down, or the bike is still coasting)
// and `startMoving` (the game lets the rider move: the gameplay screen is up, no parcel offer is
// open, no crash). The follower is advanced here, once per physics step, never by itself.

#include "platform/animation/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class BikeController;
class CheckPointHandler;
class PlayerSoundManager;
class Rigidbody;
class SplineFollower;
class SplinePath;
class TrailEmitter;
class Transform;
struct Collision;

class PlayerController : public Component {
public:
    static constexpr int Moving = Animator::stringToHash("moving");
    static constexpr int Speed = Animator::stringToHash("speed");
    static constexpr int Trigger = Animator::stringToHash("Trigger");

    // The trail shows from this speed up to, but not at, the top speed.
    static constexpr float kTrailSpeed = 5.0f;
    // Seconds of real time: the hit obstacle is removed, and a new crash is accepted again.
    static constexpr float kObstacleRemovalDelay = 1.5f;
    static constexpr float kCrashGuardTime = 1.0f;
    // Seconds of game time from the crash to the fail step.
    static constexpr float kFailDelay = 2.0f;

    Ref<SplineFollower> splineFollowAScript;
    Ref<SplinePath> myPathScript;
    bool isMoving = false;
    bool startMoving = false;
    Ref<BikeController> controller;
    float tireSpeed = 0;
    Ref<CheckPointHandler> checkPointHandler;
    Ref<TrailEmitter> trail;
    Ref<Animator> playerAnimator;    // the rider's body: "moving", "speed"
    Ref<Animator> anim;              // the bike: "Trigger"
    Template dieStateToInstantiate;  // the wreck, carrying a DeathPrefabHandler
    Template cashPrefab;             // the load that falls off: boxes with a ParcelScript each
    Ref<PlayerSoundManager> mySoundHandler;
    Ref<GameObject> deathObject;           // the wreck of the last crash
    Ref<GameObject> cashPrefabHandler;     // the load of the last crash
    Ref<Rigidbody> rb;                     // a scene setting the rider does not read
    Ref<GameObject> playerUpdateParticle;  // shown by the menu after an upgrade

    // Advances the follower one step (for scene events).
    void MovePlayer();
    // The crash: acts on a collision with anything tagged "Traffic", once per second.
    void DieState(const Collision& other);
    // Brings the rider back after a revive: the wreck goes, the rider returns where it was.
    void Revive();
    // The fail step, 2 s of game time after a crash.
    void InvokeableFail();

    // Whether a crash is being handled (a second one is ignored until this clears).
    bool crashInProgress() const { return isCalled; }
    // Whether the rider rides this step: the finger (or the coast) and the game both allow it.
    bool riding() const { return isMoving && startMoving; }

protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void updateTrail();
    void updateAnimation();
    void spawnWreck();
    void tumbleLoad();
    Transform& myTransform() const;

    bool isCalled = false;
    bool warnedNoFollower_ = false;
};

}  // namespace bc
