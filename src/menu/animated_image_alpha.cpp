/*
 * Sets the image's alpha once a frame; a missing animator counts as not playing, so restingAlpha
 * applies.
 */
#include "menu/animated_image_alpha.h"

#include "platform/animation/animator.h"
#include "platform/ui/image.h"

namespace bc {

void AnimatedImageAlpha::LateUpdate() {
    if (!image) return;
    const bool playing = animator && animator->isInState(state);
    image->setAlpha(playing ? animator->animatedValue(value, restingAlpha) : restingAlpha);
}

}  // namespace bc
