/*
 * Overwrites the static members that outlive a session with fixed starting values and drops the
 * zoom listeners, so it belongs between sessions, before the next one reads them. A new static
 * that play changes needs its own line here.
 */
#include "app/replay/fresh_launch.h"

#include "audio/haptics_controller.h"
#include "combat/input_ui_handler.h"
#include "combat/move_forward.h"
#include "data/global_constant.h"
#include "data/prefs_manager.h"
#include "data/reference_manager.h"

namespace bc::replay {

void resetClassWideValues() {
    GlobalConstant::isHybrid = true;
    GlobalConstant::isMediation = true;
    GlobalConstant::IsGameOver = false;
    GlobalConstant::IsCurrentLvl = 0;
    GlobalConstant::GunSelectCounter = 0;
    GlobalConstant::IsAppOpen = true;
    ReferenceManager::CurrentLevel = 0;
    PrefsManager::currentcash = 0;
    MoveForward::StopRotate = true;
    HapticsController::isVibrations = true;
    // Its listeners belonged to the last session's shooting screens.
    InputUIHandler::clickZoom.removeAllListeners();
}

}  // namespace bc::replay
