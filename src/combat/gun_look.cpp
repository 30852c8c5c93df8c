/*
 * Turns the gun toward the player on each frame of play, and leaves it as it is when the player
 * lookup fails.
 */
#include "combat/gun_look.h"

#include "combat/player_lookup.h"
#include "level/game_play_manager.h"

namespace bc {

void GunLook::Update() {
    if (!GamePlayManager::Instance ||
        GamePlayManager::Instance->currentGameState != GameState::Playing) {
        return;
    }
    if (lookUpPlayer(engine(), player)) transform().lookAt(player->transform().position());
}

}  // namespace bc
