/*
 * Starts a tween of an image's alpha from its current value to a target clamped to 0..1, and links
 * it to the image.
 */
#include "platform/ui/fade.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/ui/image.h"

namespace bc {

Tween& fade(Tweens& tweens, Image& image, float alpha, float duration) {
    if (std::isnan(alpha)) {
        image.log().warn(
            str("fade of image '", image.name(), "': alpha is not a number; it keeps its alpha"));
        // The tween is still made, so the caller gets a valid reference back.
        alpha = image.alpha();
    }
    // The tween's functions hold a Ref, so a step after the image is destroyed reads 0 and writes
    // nothing.
    Ref<Image> target(image);
    Tween& tween = tweens.to<float>([target] { return target ? target->alpha() : 0.0f; },
                                    [target](float a) {
                                        if (target) target->setAlpha(a);
                                    },
                                    clamp01(alpha), duration);
    return tween.link(image);
}

}  // namespace bc
