/*
 * Sends pointer clicks through press(), so both obey the same checks.
 */
#include "platform/ui/button.h"

namespace bc {

bool Button::press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    press();
}

}  // namespace bc
