/*
 * Builds the pause panel first, because the pause and resume buttons both act on it through one
 * shared Ref, which is also what the caller gets back. The panel hangs on the canvas; the pause
 * and skip buttons and the riding hint hang on the gameplay screen.
 */
#include "scenes/gameplay_controls.h"

#include "level/game_play_manager.h"
#include "level/pause_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "run/hold_to_ride_hint.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

Ref<PausePanel> buildGameplayControls(UiBuilder& ui, Transform& canvas, Transform& gameplayScreen) {
    GameObject& panelObject = ui.panel(canvas, "PausePanel", {0, 0, 0, 0.6f});
    PausePanel& panel = panelObject.addComponent<PausePanel>();
    ui.label(panelObject.transform(), "PausedTitle", "Paused", kCentre, {0, -80}, {300, 60}, 44);
    // The listeners keep copies of this Ref and test it at each tap, so a tap does nothing once
    // the panel is gone.
    const Ref<PausePanel> target(panel);
    Button& resume =
        ui.button(panelObject.transform(), "ResumeGame", "Resume", kCentre, {0, 20}, {220, 70});
    resume.onClick.addListener(panel, [target] {
        if (target) target->Close();
    });
    panelObject.setActive(false);

    Button& pause = ui.button(gameplayScreen, "pauseGame", "II", kTopLeft, {40, 40}, {56, 56});
    pause.onClick.addListener(panel, [target] {
        if (target) target->Open();
    });
    Button& skip =
        ui.button(gameplayScreen, "ClickOnSkipLevel", "Skip", kTopLeft, {55, 190}, {90, 44});
    ui.markAsVideo(skip);
    // The manager is looked up at the tap, so it need not exist while the controls are built.
    skip.onClick.addListener(skip, [] {
        if (GamePlayManager::Instance) GamePlayManager::Instance->ClickOnSkipLevel();
    });

    // Until the player first holds, a hint says how to ride; it never takes the finger.
    Image& hint = ui.image(gameplayScreen, "HoldToRideHint", "hint", {0, 0, 0, 0.55f}, kCentre,
                           {0, 160}, {260, 60});
    hint.raycastTarget = false;
    ui.label(hint.gameObject().transform(), "HoldToRideHintText", "Hold to ride", kCentre, {0, 0},
             {260, 60}, 28);
    hint.gameObject().addComponent<HoldToRideHint>();
    return target;
}

}  // namespace bc::scenes
