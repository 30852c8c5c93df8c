#include "platform/physics/collider.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace bc {

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (Rigidbody* body = t->gameObject().getComponent<Rigidbody>()) {
            return body->enabled() ? body : nullptr;
        }
    }
    return nullptr;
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
