#pragma once
// A solid or trigger volume on a scene object. The physics world reports its contacts to the
// object (and to the object of its body) through the contact callbacks. Its placement follows
// the object's transform; its tag and layer are the object's.

#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/physics/geometry.h"
#include "platform/physics/rigidbody.h"

namespace bc {

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    // A trigger reports overlaps and never pushes or is pushed.
    bool isTrigger = false;

    // The body that moves this collider: the nearest Rigidbody on this object or an ancestor,
    // or nullptr when there is none or the nearest one is disabled. For use within the call;
    // hold a Ref to keep it.
    Rigidbody* attachedRigidbody() const;

    const std::string& tag() const;
    int layer() const;

    // The collider in world space as its transform places it now.
    virtual WorldShape worldShape() const = 0;
    // The same, kept from the last call while neither the placement nor the collider's own
    // settings have changed: most colliders stand still, and the world asks every step.
    // Its bounds and whether it is finite are kept along with it, for the physics world.
    const WorldShape& placedShape() const {
        const uint64_t stamp = gameObject().transform().worldStamp();
        if (stamp != shapeStamp_) place(stamp);
        return shape_;
    }

protected:
    // Settings that shape the collider (size, centre, radius) call this when they change.
    void shapeChanged() { shapeStamp_ = 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    void place(uint64_t stamp) const;
    // attachedRigidbody() as of the given structure version: the physics world reads the
    // version once a step rather than once a collider.
    Rigidbody* attachedRigidbody(uint64_t structure) const {
        if (nearestBodyFor_ != structure) findNearestBody(structure);
        Rigidbody* body = nearestBody_.get();
        return body && body->enabled() ? body : nullptr;
    }
    void findNearestBody(uint64_t structure) const;

    // The nearest body found by the last search, kept while the object structure (parents,
    // components) stays as it was: the search walks the parents every physics step otherwise.
    mutable Ref<Rigidbody> nearestBody_;
    mutable WorldShape shape_;
    mutable Aabb bounds_;
    mutable bool finite_ = false;
    mutable uint64_t shapeStamp_ = 0;  // the transform's world stamp it was placed at; 0: none
    mutable uint64_t nearestBodyFor_ = UINT64_MAX;
    uint64_t registration_ = 0;  // 0 while not tracked; new for every registration
    size_t slot_ = 0;            // index in the world's collider list
    bool reportedBadShape_ = false;
};

}  // namespace bc
