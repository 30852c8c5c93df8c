/*
 * The Once latch is set before anything is switched, so further entries do nothing even if the
 * zone is reactivated.
 */
#include "run/env_patch_handler.h"

#include "platform/physics/collider.h"

namespace bc {

void EnvPatchHandler::OnTriggerEnter(Collider& other) {
    if (Once || !other.gameObject().compareTag(Player_tag)) return;
    Once = true;
    if (EnvPatch) EnvPatch->setActive(true);
    gameObject().setActive(false);
}

}  // namespace bc
