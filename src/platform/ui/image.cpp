/*
 * Guards an image's fill share and alpha against bad numbers: a NaN is logged and leaves the old
 * value in place, while infinities clamp to an end of the range.
 */
#include "platform/ui/image.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/math.h"

namespace bc {

void Image::setFillAmount(float amount) {
    if (std::isnan(amount)) {
        log().warn(str("image '", name(), "': fill amount is not a number; kept ", fillAmount_));
        return;
    }
    fillAmount_ = clamp01(amount);
}

void Image::setAlpha(float alpha) {
    if (std::isnan(alpha)) {
        log().warn(str("image '", name(), "': alpha is not a number; kept ", colour.a));
        return;
    }
    colour.a = clamp01(alpha);
}

}  // namespace bc
