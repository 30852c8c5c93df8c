/*
 * Steers a missile on each fixed step while `homing` is set, moving the transform itself toward an
 * active target or along the last heading. When the target is lost and a zone name is set,
 * `retarget` looks for the closest zone of that name among enemies that are up and moving.
 */
#include "combat/player_bullet.h"

#include <limits>

#include "combat/enemy_aircraft.h"
#include "combat/move_forward.h"
#include "platform/engine/engine.h"
#include "platform/physics/collision.h"

namespace bc {

void PlayerBullet::Start() {
    engine().destroy(gameObject(), lifetime);
}

void PlayerBullet::FixedUpdate() {
    if (!homing) return;
    const float reach = speed * engine().time().fixedDeltaTime();
    if (!zone.empty() && (!target || !target->activeInHierarchy())) retarget();
    Vec3 here = transform().position();
    if (target && target->activeInHierarchy()) {
        const Vec3 toward = target->transform().position() - here;
        const float gap = toward.length();
        // `heading` stays at unit length and keeps its last value at zero gap, so the missile can
        // fly on along it once the target is gone.
        if (gap > 0) heading = toward * (1 / gap);
        // At speed 600 and a 0.02 s step `reach` is 12, so a gap of 5 ends exactly on the target.
        here = gap <= reach ? target->transform().position() : here + heading * reach;
    } else {
        here = here + heading * reach;
    }
    transform().setPosition(here);
    transform().setRotation(Quat::lookRotation(heading));
}

void PlayerBullet::retarget() {
    target = Ref<GameObject>();
    const Vec3 here = transform().position();
    float best = std::numeric_limits<float>::infinity();
    for (EnemyAircraft* enemy : engine().findObjectsOfType<EnemyAircraft>()) {
        if (enemy->isDown()) continue;
        const auto* mover = enemy->getComponent<MoveForward>();
        if (mover && !mover->EnemyFollowStart) continue;
        Transform* aim = enemy->transform().find(zone);
        if (!aim) continue;
        const float gap = distance(here, aim->position());
        if (gap < best) {
            best = gap;
            target = Ref<GameObject>(aim->gameObject());
        }
    }
    // `FixedUpdate` retargets only with a zone name, so clearing it also ends the search through
    // the enemies on later steps.
    if (!target) zone.clear();  // nothing left to chase: fly on
}

void PlayerBullet::OnCollisionEnter(const Collision& collision) {
    // Missiles fired in quick succession start at the same muzzle: they pass through each other.
    if (collision.gameObject && collision.gameObject->layer() == gameObject().layer()) return;
    engine().destroy(gameObject());
}

}  // namespace bc
