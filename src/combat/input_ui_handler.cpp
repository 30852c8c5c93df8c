/*
 * Runs the shooting screen: the bullet count, the reload and the hurt flash. playerShot takes a
 * bullet and starts Reload when none is left; Reload drains the bar in steps and then refills the
 * count. reloads_ is raised at the start of that routine and lowered at its end, so it is above
 * zero while a reload runs.
 */
#include "combat/input_ui_handler.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/fade.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "run/spawner.h"

namespace bc {

void InputUIHandler::Start() {
    bulletCount = startbulletCount;
    showCount();
}

void InputUIHandler::OnDisable() {
    // Deactivation stops the routines; a reload cut short must not count as running.
    reloads_ = 0;
}

void InputUIHandler::showCount() {
    if (BulletCountText) BulletCountText->text = "x" + std::to_string(bulletCount);
}

void InputUIHandler::playerShot() {
    if (Spawner::Instance && Spawner::Instance->currentLevel > 0 && spotted) {
        spotted->setActive(true);
    }
    bulletCount -= 1;
    showCount();
    if (bulletCount <= 0) startCoroutine(Reload());
}

Routine InputUIHandler::Reload() {
    ++reloads_;
    if (ReloadBar) ReloadBar->setFillAmount(1);
    if (reloadObject) reloadObject->setActive(true);
    co_await WaitForSeconds{kReloadStartWait};
    float threshold = 0.8f;
    // Without a bar this loop is skipped and the bullets return right after the first wait.
    while (ReloadBar && ReloadBar->fillAmount() > 0) {
        ReloadBar->setFillAmount(ReloadBar->fillAmount() - kReloadStep);
        // The sound marks the fill falling under 0.8, 0.6, 0.4 and 0.2, at most once per step.
        if (ReloadBar->fillAmount() < threshold) {
            threshold -= 0.2f;
            if (reloadObject) {
                if (auto* click = reloadObject->getComponent<AudioSource>()) click->play();
            }
        }
        co_await WaitForSeconds{kReloadStepWait};
    }
    bulletCount = startbulletCount;
    showCount();
    if (reloadObject) reloadObject->setActive(false);
    // The reload counts as running for one more frame after the bullets are back.
    co_await NextFrame{};
    --reloads_;
}

void InputUIHandler::OnClickZoomButton() {
    clickZoom.invoke();
}

void InputUIHandler::PlayerHurtImageIsActive() {
    if (HealthBar && HealthBar->transform().parent()) {
        HealthBar->transform().parent()->gameObject().setActive(true);
    }
    if (!PlayerHurtImage) return;
    Image& flash = *PlayerHurtImage;
    // An earlier fade still running would go on lowering the alpha that is set to 1 next.
    engine().tweens().kill(flash);
    flash.setAlpha(1);
    flash.gameObject().setActive(true);
    Ref<Image> target(flash);
    fade(engine().tweens(), flash, 0, kHurtFadeSeconds).onComplete([target] {
        if (target) target->gameObject().setActive(false);
    });
}

}  // namespace bc
