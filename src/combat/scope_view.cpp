/*
 * Places the scope camera at the gun's muzzle, or at the gun without one, and turns it to whatever
 * `aimTarget` returns. With no target it takes the muzzle's rotation, and with no gun it stays
 * put.
 */
#include "combat/scope_view.h"

#include "combat/player_gun.h"
#include "platform/engine/game_object.h"

namespace bc {

void ScopeView::LateUpdate() {
    if (!gun) return;
    const Transform& from = gun->muzzle ? gun->muzzle->transform() : gun->transform();
    transform().setPosition(from.position());
    if (const GameObject* aim = gun->aimTarget()) {
        transform().lookAt(aim->transform().position());
    } else {
        transform().setRotation(from.rotation());
    }
}

}  // namespace bc
