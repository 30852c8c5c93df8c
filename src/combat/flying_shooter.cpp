/*
 * Repeats one cycle: Update raises the flag and starts a timer, and ResetAttack lowers it.
 */
#include "combat/flying_shooter.h"

namespace bc {

void FlyingShooter::Update() {
    if (alreadyAttacked) return;
    alreadyAttacked = true;
    invoke("ResetAttack", timeBetweenAttacks, [this] { ResetAttack(); });
}

void FlyingShooter::ResetAttack() {
    alreadyAttacked = false;
}

}  // namespace bc
