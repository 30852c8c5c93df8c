/*
 * Dresses the rider once in `Start` by switching on at most one hat and one gun model, and passes
 * scene events on to the level flow manager or the scene loader.
 */
#include "combat/player_controllers.h"

#include "data/controller.h"
#include "level/game_play_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace bc {

int PlayerControllers::equippedGun() const {
    if (!Controller::Instance) return 0;
    // Returning early keeps an empty list from being passed on as a range of zero guns.
    if (Guns.empty()) return 0;
    return Controller::Instance->ReadStoredIndex(kEquipGunKey, 0, static_cast<int>(Guns.size()));
}

void PlayerControllers::Start() {
    if (GamePlayManager::Instance && GamePlayManager::Instance->InGameLevelTxt) {
        GamePlayManager::Instance->InGameLevelTxt->gameObject().setActive(true);
    }
    const int progression = Controller::Instance ? Controller::Instance->Progression() : 0;
    for (size_t i = 0; i < hats.size(); ++i) {
        // Progression 1 wears `hats[0]` and 3 wears `hats[2]`; 0, or a step past the end of the
        // list, leaves them all off.
        if (hats[i]) hats[i]->setActive(static_cast<int>(i) == progression - 1);
    }
    const int gun = equippedGun();
    for (size_t i = 0; i < Guns.size(); ++i) {
        if (Guns[i]) Guns[i]->setActive(static_cast<int>(i) == gun);
    }
}

void PlayerControllers::LevelFailOnClick() {
    GamePlayManager* flow = GamePlayManager::Instance.get();
    if (!flow) {
        log().warn("PlayerControllers: no level flow manager; the level cannot fail");
        return;
    }
    // `isDead` is already true when `Die` runs.
    flow->isDead = true;
    flow->Die();
    flow->TurnOffLevelSound();
}

void PlayerControllers::RestartLevel() {
    engine().scenes().loadScene(0);
}

}  // namespace bc
