/*
 * Start sets a timer, and the blast at its end pushes nearby physics bodies away and then removes
 * the bomb.
 */
#include "combat/bomb.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"

namespace bc {

void Bomb::Start() {
    invoke("ExplosionDamage", kFuse, [this] { ExplosionDamage(); });
}

void Bomb::ExplosionDamage() {
    const Vec3 centre = transform().position();
    if (auto* physics = engine().service<PhysicsWorld>()) {
        for (const Ref<Collider>& hit : physics->overlapSphere(centre, ExplosionRadius)) {
            if (!hit) continue;
            if (Rigidbody* body = hit->attachedRigidbody()) {
                body->addExplosionForce(ExplosionForce, centre, ExplosionRadius, power);
            }
        }
    }
    // This stands outside the physics check, so the bomb goes even when there is no physics
    // service.
    engine().destroy(gameObject());
}

}  // namespace bc
