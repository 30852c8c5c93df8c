/*
 * Connects a level to the shared registry in one pass at Start. Without a registry nothing
 * happens, but a missing rider, start placement or ground is only logged and the remaining steps
 * still run.
 */
#include "run/level_script.h"

#include "data/reference_manager.h"
#include "platform/engine/engine.h"
#include "platform/world/mesh_renderer.h"
#include "run/player_controller.h"

namespace bc {

void LevelScript::Start() {
    log().info("fff");
    ReferenceManager* registry = ReferenceManager::instance.get();
    if (!registry) {
        log().error(str("LevelScript ", name(), ": no scene registry; the level cannot start"));
        return;
    }
    // Registered before the rider is looked up, so the level is current even when there is no
    // rider.
    registry->currentLevelScript = Ref<LevelScript>(this);

    if (PlayerController* rider = registry->playerController.get()) {
        if (playerStartPosition) {
            const Transform& start = playerStartPosition->transform();
            rider->transform().setPosition(start.position());
            rider->transform().setRotation(start.rotation());
        } else {
            log().warn(str("LevelScript ", name(), ": no start placement; the rider stays put"));
        }
        rider->myPathScript = playerComputerScript;
        // Activation comes after the placement and route are set, so code that runs when the rider
        // wakes finds both in place.
        rider->gameObject().setActive(true);
    } else {
        log().error(str("LevelScript ", name(), ": the registry has no rider to place"));
    }

    if (MeshRenderer* ground = registry->planeColor.get()) {
        ground->material.colour = planeColor.toColour();
    } else {
        log().warn(str("LevelScript ", name(), ": the registry has no ground to tint"));
    }
}

}  // namespace bc
