#pragma once
// A physics body: moves its object (and the colliders on it and below it) under gravity and
// its velocity, rests on the ground plane and is pushed out of solid colliders it runs into.
// A kinematic body is moved only by game code and is never pushed. Removing the body (destroy
// the component) leaves the object where it is, as plain scenery. A body that is not kinematic
// and lies below another one in the hierarchy moves by what happens to it alone: the world's
// moves of the body above do not carry it (the game's moves of any object above still do).
//
// A body that has stayed still for a while falls asleep: it is not moved and not tested
// against other sleeping bodies or scenery that stays put, until something disturbs it (see
// wakeUp).

#include <cstddef>
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace bc {

class PhysicsWorld;

class Rigidbody final : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;

    Vec3 velocity() const { return velocity_; }
    // Refuses (with a log line) a velocity that is not finite.
    void setVelocity(Vec3 velocity);
    float mass() const { return mass_; }
    // Refuses (with a log line) a mass that is not above 0 or not finite.
    void setMass(float mass);
    // Linear damping per second: each step the velocity loses drag × step of itself.
    float drag() const { return drag_; }
    // Refuses (with a log line) a negative or non-finite drag.
    void setDrag(float drag);

    // A blast at `centre`: an instant change of velocity of `force` along the direction from
    // the centre to the body, falling off linearly to nothing at `radius` (radius 0: no
    // falloff). Beyond the radius nothing happens. For the direction only, the centre is taken
    // `upwardsModifier` lower, which throws the body upwards. Kinematic bodies ignore it.
    void addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0);

    // Asleep: still for half a second. It wakes when its velocity or mass is set, a blast
    // reaches it, the game moves it (or anything above it), it turns kinematic or its gravity
    // is switched, a moving body or a collider placed anew touches it, one of its contacts
    // ends, or any collider or body leaves the world (what it rested on may be gone).
    bool isSleeping() const { return asleep_; }
    void wakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    // Puts it to sleep where it is, at rest (the world decides when).
    void sleep();

    Vec3 velocity_;
    float mass_ = 1;
    float drag_ = 0;
    bool registered_ = false;
    size_t slot_ = 0;  // index in the world's body list

    bool asleep_ = false;
    int stillSteps_ = 0;
    bool sleptWithGravity_ = false;
    uint64_t placedStamp_ = 0;  // its transform's world stamp as the world last left it
};

}  // namespace bc
