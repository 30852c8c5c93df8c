/*
 * Compares the entering collider's tag with that of the registered rider's object, and ignores
 * entries while no rider is registered. There is no latch, so each matching entry activates the
 * hurdle again.
 */
#include "run/hurdle_enabler.h"

#include "data/reference_manager.h"
#include "platform/physics/collider.h"
#include "run/player_controller.h"

namespace bc {

void HurdleEnabler::OnTriggerEnter(Collider& other) {
    const auto& registry = ReferenceManager::instance;
    if (!registry || !registry->playerController) return;
    if (other.tag() != registry->playerController->gameObject().tag()) return;
    if (gameObjectToEnable) gameObjectToEnable->setActive(true);
}

}  // namespace bc
