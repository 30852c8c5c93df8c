/*
 * Ties a collider to the physics world and refills its caches. Enabling registers it and disabling
 * or destroying removes it, while findNearestBody() and place() run when the structure version or
 * transform stamp differs from the one they last recorded.
 */
#include "platform/physics/collider.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace bc {

Rigidbody* Collider::attachedRigidbody() const {
    return attachedRigidbody(engine().structureVersion());
}

void Collider::findNearestBody(uint64_t structure) const {
    nearestBody_ = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (Rigidbody* body = t->gameObject().getComponent<Rigidbody>()) {
            nearestBody_ = body;
            // The search ends at the nearest body even if it is disabled; attachedRigidbody() then
            // answers nullptr instead of trying one further up.
            break;
        }
    }
    // Recorded even when no body was found, so a collider without one does not search again until
    // the structure changes.
    nearestBodyFor_ = structure;
}

void Collider::place(uint64_t stamp) const {
    shape_ = worldShape();
    finite_ = shape_.isFinite();
    // Bounds computed from a NaN would be meaningless; the empty ones overlap nothing.
    bounds_ = finite_ ? shape_.bounds() : Aabb::empty();
    shapeStamp_ = stamp;
}

const std::string& Collider::tag() const {
    return gameObject().tag();
}

int Collider::layer() const {
    return gameObject().layer();
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = engine().service<PhysicsWorld>()) {
        world->addCollider(*this);
    } else {
        log().warn(str("collider on '", name(), "': no physics world; it reports no contacts"));
    }
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = engine().service<PhysicsWorld>()) world->removeCollider(*this);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* world = engine().service<PhysicsWorld>()) world->removeCollider(*this);
}

}  // namespace bc
