/*
 * Carries a thrown parcel to its customer and hands the stored launch zone back to the thrower on
 * arrival. FixedUpdate idles until launch has set a target, and arrived_ ends the flight for good.
 * OnEnable only plays the throw sound, using whichever rider is registered at that moment.
 */
#include "run/parcel_projectile.h"

#include "data/reference_manager.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "run/check_point_handler.h"
#include "run/later_hooks.h"
#include "run/player_controller.h"

namespace bc {

void ParcelProjectile::launch(GameObject& customer, CheckPointHandler& by, Collider& zone) {
    target = customer;
    thrower = by;
    launchZone = zone;
}

void ParcelProjectile::OnEnable() {
    const auto& registry = ReferenceManager::instance;
    Ref<PlayerSoundManager> player;
    if (registry && registry->playerController) player = registry->playerController->mySoundHandler;
    playRiderSound(engine(), player, AudioName::Throw);
}

void ParcelProjectile::FixedUpdate() {
    if (!target || arrived_) return;
    Transform& self = transform();
    const Vec3 toTarget = target->transform().position() - self.position();
    const float length = toTarget.length();
    // The zero fallback avoids dividing by a length near zero when the pizza already sits on its
    // target.
    const Vec3 direction = length > kNoDirection ? toTarget / length : Vec3::zero();
    // At speed 5 and a step of 0.02 s this moves 0.1 units, well under the arrival radius of 1, so
    // the pizza does not jump past its target.
    self.translate(direction * speed * engine().time().deltaTime());
    if (distance(self.position(), target->transform().position()) < kArrivalDistance) arrive();
}

void ParcelProjectile::arrive() {
    // One arrival per pizza: the destroy lands at the end of the frame, and later physics steps
    // of the same frame must not pay for the customer again.
    arrived_ = true;
    if (thrower && launchZone) {
        thrower->CheckPointEntered(*launchZone);
    } else {
        log().warn(str("ParcelProjectile ", name(),
                       ": the checkpoint that threw this pizza is gone; nothing is delivered"));
    }
    engine().destroy(gameObject());
}

}  // namespace bc
