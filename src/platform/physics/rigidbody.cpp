#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"

namespace bc {

namespace {
bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void Rigidbody::setVelocity(Vec3 velocity) {
    if (!finite(velocity)) {
        log().warn(str("body on '", name(), "': velocity is not finite; kept the old one"));
        return;
    }
    velocity_ = velocity;
    wakeUp();
}

void Rigidbody::setMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0) {
        log().warn(str("body on '", name(), "': mass ", mass, " must be above 0; kept ", mass_));
        return;
    }
    mass_ = mass;
    wakeUp();
}

void Rigidbody::setDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0) {
        log().warn(
            str("body on '", name(), "': drag ", drag, " must not be negative; kept ", drag_));
        return;
    }
    drag_ = drag;
}

void Rigidbody::addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier) {
    if (!std::isfinite(force) || !finite(centre) || !std::isfinite(radius) ||
        !std::isfinite(upwardsModifier) || radius < 0) {
        log().warn(str("body on '", name(), "': explosion (force ", force, ", radius ", radius,
                       ", upwards ", upwardsModifier, ") ignored: values must be finite and the ",
                       "radius not negative"));
        return;
    }
    if (isKinematic) return;
    const Vec3 at = transform().position();
    const float dist = distance(at, centre);
    if (radius > 0 && dist > radius) return;
    const float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
    const Vec3 origin = centre - Vec3::up() * upwardsModifier;
    Vec3 direction = (at - origin).normalized();
    // A body sitting exactly on the blast has no direction to fly: send it up.
    if (direction.sqrLength() == 0) direction = Vec3::up();
    velocity_ += direction * (force * falloff);
    wakeUp();
}

void Rigidbody::wakeUp() {
    asleep_ = false;
    stillSteps_ = 0;
}

void Rigidbody::sleep() {
    if (isKinematic) return;
    asleep_ = true;
    sleptWithGravity_ = useGravity;
    velocity_ = Vec3::zero();
    placedStamp_ = transform().worldStamp();
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = engine().service<PhysicsWorld>()) {
        world->addBody(*this);
    } else {
        log().warn(str("body on '", name(), "': no physics world; it will not move"));
    }
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = engine().service<PhysicsWorld>()) world->removeBody(*this);
}

void Rigidbody::OnDestroy() {
    if (PhysicsWorld* world = engine().service<PhysicsWorld>()) world->removeBody(*this);
}

}  // namespace bc
