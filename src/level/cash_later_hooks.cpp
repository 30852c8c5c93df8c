/*
 * Forwards cash-related calls to the sound and main menu singletons, looked up anew at each call;
 * the menu calls return whether the menu was there, not whether its method achieved anything.
 */
#include "level/cash_later_hooks.h"

#include "audio/sound_controller.h"
#include "menu/main_menu_manager.h"
#include "platform/engine/engine.h"

namespace bc {

void playCoinCollected(Engine& /*engine*/) {
    if (const auto& sound = SoundController::Instance) sound->PlaySound2(sound->CoinCollected);
}

bool addMainMenuCash(Engine& /*engine*/, int value) {
    if (!MainMenuManager::Instance) return false;
    MainMenuManager::Instance->AddCash(value);
    return true;
}

bool openMainMenuGoldPopup(Engine& /*engine*/) {
    if (!MainMenuManager::Instance) return false;
    MainMenuManager::Instance->OnGoldPopup();
    return true;
}

}  // namespace bc
