#pragma once
// The physics of one engine: moves bodies at the fixed step, rests them on the ground plane,
// finds overlapping colliders through a sweep-and-prune broadphase and reports the contacts
// that begin. Add it before building objects (engine.addService<PhysicsWorld>()); colliders
// and bodies join it when they become enabled on an active object and leave when disabled,
// deactivated or destroyed.
//
// Contacts, once per pair of colliders when they start to overlap (again only after they
// separated, or after either was disabled or deactivated in between):
//   - trigger: either collider is a trigger and at least one has a body (kinematic counts);
//     OnTriggerEnter(other collider) on both objects.
//   - collision: both solid and at least one body is not kinematic; OnCollisionEnter on both
//     objects, and the non-kinematic bodies are pushed apart while they overlap. A body that
//     rests on the ground, or on something that does, carries what rests on it without giving
//     way, so a stack stands on its lowest piece.
// A collider whose body sits on another object also reports to that object. Two colliders of
// one body never meet. Callbacks run after the step has settled, in a fixed order; each one
// first checks that its receiver is still enabled, active and not marked for destruction, so
// a callback may deactivate or destroy anything (the other collider it is handed may have
// been deactivated by an earlier callback of the same step, but is never freed).

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/geometry.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sweep_and_prune.h"

namespace bc {

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld() = default;
    // With a log from the start; otherwise the first collider or body to join lends its
    // engine's log.
    explicit PhysicsWorld(Log& log) : log_(&log) {}

    void fixedStep(double dt) override;

    // Enabled colliders on active objects (not marked for destruction) that touch the sphere
    // and lie on a layer of the mask, triggers included, in the order they joined the world.
    // A negative or non-finite radius finds nothing and is logged.
    std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius,
                                             LayerMask layerMask = kAllLayers) const;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);
    // The height of the ground plane that falling bodies stop on (default 0).
    float groundHeight() const { return groundHeight_; }
    void setGroundHeight(float height);
    // Sliding friction of the ground: a body on the ground loses friction × |gravity| m/s of
    // horizontal speed per second until it stops (default 0.6).
    float groundFriction() const { return groundFriction_; }
    void setGroundFriction(float friction);

    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void borrowLog(Log& log) {
        if (!log_) log_ = &log;
    }
    void warn(std::string text) const;

    struct Proxy {
        Collider* collider = nullptr;
        int body = -1;  // index in bodies_, -1 for static colliders
        WorldShape shape;
        bool usable = false;
        bool trigger = false;
        bool resting = false;  // placed as at the last step and not on a body that is awake
    };
    struct BodyStep {
        Vec3 shift;      // push-apart, applied to the transform once every pair was seen
        float lift = 0;  // out of the ground, applied at once
        float inverseMass = 0;
        float lowest = 0;  // lowest point of its solid colliders
        bool dynamic = false;
        bool hasSolid = false;
        bool asleep = false;
        bool grounded = false;   // on the ground this step
        bool supported = false;  // on the ground, or on something that is (worked out last)
        int contacts = 0;        // solid contacts this step, the ground counted
        Vec3 start;              // where the step found it
    };
    struct Touch {
        uint64_t first;  // registrations, first < second
        uint64_t second;
        uint32_t a;  // proxies matching first and second
        uint32_t b;
        bool trigger;
        Contact contact;  // solid pairs only; normal points from b toward a
        Vec3 velocityA;   // before this pair was resolved
        Vec3 velocityB;
        Vec3 shiftedBy;  // a's push-apart less b's when the contact was measured
    };
    struct TouchKey {
        uint64_t first;
        uint64_t second;
        uint32_t touch;  // index in touches_, or kCarried
        friend bool operator<(const TouchKey& x, const TouchKey& y) {
            return x.first < y.first || (x.first == y.first && x.second < y.second);
        }
    };
    static constexpr uint32_t kCarried = UINT32_MAX;  // a resting pair, not measured again
    struct Enter {
        bool trigger;
        Ref<Collider> a, b;
        uint64_t registrationA, registrationB;
        Ref<Rigidbody> bodyA, bodyB;
        Vec3 velocityA, velocityB;
        Contact contact;  // normal points from b toward a
    };

    void integrate(float dt);
    void gatherProxies();
    void restOnGround(float dt);
    void findTouches();
    void settleTogether();
    // Whether it pushed or slowed anything.
    bool resolve(const Touch& touch);
    void supportFromBelow();
    void noteStillness();
    void findNestedBodies();
    void moveBody(size_t body, Vec3 delta);
    void wakeAll();
    bool stillTouching(uint64_t first, uint64_t second) const;
    // A dynamic body asleep, or still at the last step.
    bool stillDynamic(int body) const;
    void wakeSleepersOf(const std::pair<uint64_t, uint64_t>& ended);
    void noteEnter(const Touch& touch);
    void applyShifts();
    void dropReleasedRefs();
    void deliver(const Enter& enter);
    void deliverSide(const Enter& enter, bool sideA);

    Log* log_ = nullptr;
    Vec3 gravity_{0, -9.81f, 0};
    float groundHeight_ = 0;
    float groundFriction_ = 0.6f;

    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Rigidbody>> bodies_;
    uint64_t nextRegistration_ = 1;
    uint64_t firstNewRegistration_ = 1;  // colliders registered since the last step start here
    bool membersLeft_ = false;           // a collider or body left since the last step
    size_t asleep_ = 0;                  // bodies asleep at this step's start

    // For each body, the bodies whose nearest body above them in the hierarchy it is; worked
    // out again when the structure or the body list changes.
    std::vector<std::vector<size_t>> nested_;
    uint64_t nestedForStructure_ = UINT64_MAX;
    bool bodiesChanged_ = true;

    // Scratch of one step, kept to reuse its memory.
    std::vector<Proxy> proxies_;
    std::vector<Aabb> bounds_;
    std::vector<BodyStep> bodySteps_;
    std::vector<SweepAndPrune::Pair> candidates_;
    std::vector<Touch> touches_;
    std::vector<TouchKey> touchKeys_;
    std::vector<Enter> enters_;
    SweepAndPrune broadphase_;

    // Pairs (registrations) that were reported and still overlapped at the last step.
    std::vector<std::pair<uint64_t, uint64_t>> touching_;
    std::vector<std::pair<uint64_t, uint64_t>> nextTouching_;
};

}  // namespace bc
