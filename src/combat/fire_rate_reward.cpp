/*
 * Keeps a target bobbing and counts the bullets that hit it. Update sets allowhit once the
 * cool-down is over and a counted hit clears it, so bullets arriving in between are ignored.
 */
#include "combat/fire_rate_reward.h"

#include "platform/engine/engine.h"
#include "platform/engine/layers.h"
#include "platform/physics/collision.h"

namespace bc {

void FireRateReward::OnEnable() {
    hitTimes = 0;
    PlayerBulletLayer = layerFromName("PlayerBullet");
    // Ends tweens left from an earlier activation, so that two bobbing loops do not add up.
    engine().tweens().kill(gameObject());
    engine()
        .tweens()
        .moveBy(transform(), {0, -0.5f, 0}, 1.0f)
        .setLoops(-1, LoopType::Yoyo)
        .link(*this);
}

void FireRateReward::Update() {
    // The value doubles every frame, so the cool-down lasts only a handful of frames.
    time = time + (engine().time().deltaTime() + time);
    // From 0, at 0.02 s a frame, time runs 0.02, 0.06, 0.14, 0.30, 0.62: the fifth frame allows a
    // hit again.
    if (time > kCoolDown) allowhit = true;
}

void FireRateReward::OnCollisionEnter(const Collision& collision) {
    if (!allowhit || !collision.gameObject) return;
    if (collision.gameObject->layer() != PlayerBulletLayer) return;
    if (particleOnHit) {
        particleOnHit->setActive(false);
        particleOnHit->setActive(true);
    }
    allowhit = false;
    time = 0;
    auto& tweens = engine().tweens();
    tweens.scale(transform(), 0.5f, 0).link(*this);
    tweens.scale(transform(), 1.5f, 0.5f).link(*this);
    hitTimes += 1;
    if (hitTimes > kHitsToClear) {
        hitTimes = 0;
        gameObject().setActive(false);
    }
}

}  // namespace bc
