/*
 * Polls the back key each frame and passes a press to one receiver: an open pause panel, then the
 * menu, then the pause button's action.
 */
#include "menu/back_key_router.h"

#include "level/pause_panel.h"
#include "menu/main_menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace bc {

void BackKeyRouter::Update() {
    const Input* input = engine().service<Input>();
    if (input && input->backKeyPressedThisFrame()) OnBackKey();
}

void BackKeyRouter::OnBackKey() {
    if (pausePanel && pausePanel->gameObject().activeInHierarchy()) {
        pausePanel->Close();
        // Without this return, the press that closed the panel could go on to open it again below.
        return;
    }
    const Ref<MainMenuManager>& menu = MainMenuManager::Instance;
    if (menu && menu->mainMenuCanvas && menu->mainMenuCanvas->activeInHierarchy()) {
        menu->OnBackButton();
        return;
    }
    if (pausePanel && pauseButton && pauseButton->activeInHierarchy()) pausePanel->Open();
}

}  // namespace bc
