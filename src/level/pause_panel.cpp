/*
 * Ties the pause to the panel's active state: Open() and Close() ignore repeated taps by testing
 * it, while the enable and disable callbacks hold and restore the clock.
 */
#include "level/pause_panel.h"

#include "level/game_play_manager.h"
#include "platform/engine/engine.h"

namespace bc {

void PausePanel::Open() {
    if (gameObject().activeSelf()) return;
    if (GamePlayManager::Instance) {
        GamePlayManager::Instance->pauseGame();
    } else {
        log().warn("PausePanel: no level flow to pause");
    }
    gameObject().setActive(true);
}

void PausePanel::Close() {
    if (!gameObject().activeSelf()) return;
    gameObject().setActive(false);
    if (GamePlayManager::Instance) GamePlayManager::Instance->ResumeGame();
}

void PausePanel::OnEnable() {
    // Read before zeroing; otherwise 0 would be saved and restored.
    scaleBefore_ = engine().time().timeScale();
    engine().time().setTimeScale(0);
}

void PausePanel::OnDisable() {
    engine().time().setTimeScale(scaleBefore_);
}

}  // namespace bc
