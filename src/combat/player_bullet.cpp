#include "combat/player_bullet.h"

#include "platform/engine/engine.h"

namespace bc {

void PlayerBullet::Start() {
    engine().destroy(gameObject(), lifetime);
}

void PlayerBullet::FixedUpdate() {
    if (!homing) return;
    const float reach = speed * engine().time().fixedDeltaTime();
    Vec3 here = transform().position();
    if (target && target->activeInHierarchy()) {
        const Vec3 toward = target->transform().position() - here;
        const float gap = toward.length();
        if (gap > 0) heading = toward * (1 / gap);
        here = gap <= reach ? target->transform().position() : here + heading * reach;
    } else {
        here = here + heading * reach;
    }
    transform().setPosition(here);
    transform().setRotation(Quat::lookRotation(heading));
}

void PlayerBullet::OnCollisionEnter(const Collision& /*collision*/) {
    engine().destroy(gameObject());
}

}  // namespace bc
