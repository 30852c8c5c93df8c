/*
 * Turns two kinds of contact into impact feedback. A solid collision with the tagged player only
 * shakes the camera and plays a sound; a trigger contact with a hit zone, handled only when
 * `Isplayer` is set, acts on the zone's parent and ends by destroying both that parent and this
 * object.
 */
#include "combat/mizzile_hit_effect.h"

#include "audio/sound_controller.h"
#include "combat/enemy_aircraft.h"
#include "combat/stress_receiver.h"
#include "platform/physics/collision.h"

namespace bc {

namespace {
void shakeCamera(float stress) {
    if (StressReceiver::Instance) StressReceiver::Instance->InduceStress(stress);
}
}  // namespace

void MizzileHitEffect::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->compareTag("Player")) return;
    shakeCamera(kStress);
    if (SoundController::Instance) SoundController::Instance->HitEffect(kPlayerHitSound);
}

void MizzileHitEffect::OnTriggerEnter(Collider& other) {
    if (other.tag() != "Hit" || !Isplayer) return;
    Transform* parent = other.transform().parent();
    // A parent already being destroyed is skipped, so a further contact with it brings no extra
    // shake, effect or `ShotDown` call.
    if (!parent || parent->gameObject().isDestroying()) return;
    shakeCamera(kStress);
    if (HitEffect) {
        // The effect goes under the enemy's own parent, not under the enemy, which is destroyed
        // below.
        GameObject& effect = engine().instantiate(HitEffect, transform().position(),
                                                  transform().rotation(), parent->parent());
        engine().destroy(effect, kEffectSeconds);
    }
    GameObject& enemy = parent->gameObject();
    if (auto* aircraft = enemy.getComponent<EnemyAircraft>()) {
        aircraft->ShotDown(other.gameObject().name() == EnemyAircraft::kHeadZone);
    }
    engine().destroy(enemy);
    // The missile is spent.
    engine().destroy(gameObject());
}

}  // namespace bc
