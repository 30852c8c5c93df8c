/*
 * Activates the assigned form object on each enable; without a device service, or off Android, it
 * leaves the object alone.
 */
#include "services/concent_form_open.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/device_platform.h"

namespace bc {

void ConcentFormOpen::OnEnable() {
    auto* device = engine().service<DevicePlatform>();
    if (!device || !device->runsOnAndroid()) return;
    if (concentForm) concentForm->setActive(true);
}

}  // namespace bc
