#include "menu/cash_button_enable.h"

namespace bc {

void cashButtonEnable::OnEnable() {
    if (cashButton) cashButton->setActive(true);
}

void cashButtonEnable::OnDisable() {
    // On a scene unload the button may already be gone.
    if (cashButton) cashButton->setActive(false);
}

}  // namespace bc
