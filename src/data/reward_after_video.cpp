/*
 * Chains three steps: the request to the profile, its watched-or-not answer, and a delayed call
 * that runs the grant.
 */
#include "data/reward_after_video.h"

#include "data/controller.h"
#include "platform/engine/engine.h"

namespace bc {

bool RewardAfterVideo(Component& owner, std::string placement, float delay,
                      std::function<void()> grant) {
    if (!Controller::Instance) {
        owner.log().error(
            str(owner.gameObject().name(), ": no profile to ask for the video '", placement, "'"));
        return false;
    }
    const Ref<Component> self(owner);
    Controller::Instance->RewardedVideo(
        [self, delay, grant = std::move(grant)](bool watched) {
            // The owner is tested here and again after the delay, since it can disappear during
            // either wait.
            if (!watched || !self) return;
            self->engine()
                .tweens()
                .delayedCall(delay,
                             [self, grant] {
                                 if (self) grant();
                             })
                .link(*self);
        },
        std::move(placement));
    // True means only that the request was made.
    return true;
}

}  // namespace bc
