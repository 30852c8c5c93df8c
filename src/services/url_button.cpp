/*
 * Forwards a click straight to the engine's application, adding no check.
 */
#include "services/url_button.h"

#include "platform/engine/engine.h"

namespace bc {

void URLButton::Click() {
    engine().application().openURL(url);
}

}  // namespace bc
