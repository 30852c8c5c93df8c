/*
 * Activation starts a timer of kShowTime that deactivates the object.
 */
#include "run/off_image.h"

#include "platform/engine/engine.h"

namespace bc {

void OffImage::OnEnable() {
    invoke("OffIT", kShowTime, [this] { OffIT(); });
}

void OffImage::OffIT() {
    gameObject().setActive(false);
}

}  // namespace bc
