#include "combat/gun_look.h"

#include "level/game_play_manager.h"
#include "platform/engine/engine.h"

namespace bc {

void GunLook::Update() {
    if (!GamePlayManager::Instance ||
        GamePlayManager::Instance->currentGameState != GameState::Playing) {
        return;
    }
    if (!player) {
        if (GameObject* found = engine().findWithTag("Player")) player = Ref<GameObject>(*found);
    }
    if (player) transform().lookAt(player->transform().position());
}

}  // namespace bc
