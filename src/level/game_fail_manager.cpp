#include "level/game_fail_manager.h"

#include <cmath>
#include <string>

#include "data/controller.h"
#include "data/player_skin_controller.h"
#include "data/reference_manager.h"
#include "level/game_play_manager.h"
#include "level/later_hooks.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "run/player_controller.h"

namespace bc {
namespace {

constexpr const char* kWho = "GameFailManager";
constexpr const char* kRevivePlacement = "ReviveButton";
constexpr const char* kRestartPlacement = "Death";

// Whole seconds, rounded to the nearest; the last step of the countdown may dip just below 0,
// which the player should read as 0 rather than "-0".
std::string wholeSeconds(float seconds) {
    return std::to_string(std::lround(std::fmax(seconds, 0.0f)));
}

}  // namespace

void GameFailManager::OnEnable() {
    timeLeft = countdownDuration;
    // A new countdown offers the revive again, also after an earlier one ran out.
    if (objectToTurnOff) objectToTurnOff->setActive(true);
}

bool GameFailManager::countdownUsable() {
    if (countdownDuration > 0 && std::isfinite(countdownDuration)) return true;
    if (!warnedDuration_) {
        warnedDuration_ = true;
        log().warn(str(kWho, ": countdown of ", countdownDuration,
                       " s is not a positive time; the revive offer closes at once"));
    }
    return false;
}

void GameFailManager::Update() {
    if (!countdownUsable()) {
        // A share of a countdown without length has no answer: show it as over.
        if (objectToTurnOff) objectToTurnOff->setActive(false);
        if (image) image->setFillAmount(0);
        return;
    }
    if (timeLeft > 0) {
        timeLeft -= engine().time().deltaTime();
        if (countdownText) countdownText->text = wholeSeconds(timeLeft);
    } else if (objectToTurnOff) {
        objectToTurnOff->setActive(false);
    }
    if (image) image->setFillAmount(timeLeft / countdownDuration);
}

void GameFailManager::ReviveButton() {
    if (!Controller::Instance) {
        log().error(str(kWho, ": no profile to request the revive video from"));
        return;
    }
    const uint64_t request = ++reviveRequest_;
    Ref<GameFailManager> self(this);
    // The broker keeps this callback after the scene is gone, hence the weak handle.
    Controller::Instance->RewardedVideo(
        [self, request](bool watched) {
            if (watched && self) self->grantRevive(request);
        },
        kRevivePlacement);
}

void GameFailManager::grantRevive(uint64_t request) {
    if (request <= revivedRequest_) return;  // this request has brought the rider back already
    revivedRequest_ = request;
    // Real time: the revive lands while the video still holds the game.
    engine().tweens().delayedCall(kReviveDelay, [this] { revive(); }).link(*this);
}

void GameFailManager::revive() {
    const auto* registry = ReferenceManager::instance.get();
    if (registry && registry->playerController) {
        registry->playerController->Revive();
    } else {
        log().error(str(kWho, ": no rider in the scene registry to revive"));
    }
    if (failedScreen) failedScreen->setActive(false);
    if (gamePlayScreen) gamePlayScreen->setActive(true);
}

void GameFailManager::Restart() {
    showAdsManagerInterstitial(engine(), kRestartPlacement);
    if (GamePlayManager::Instance) {
        GamePlayManager::Instance->OnRestartBtnClick();
    } else {
        log().error(str(kWho, ": no level flow manager to restart the level with"));
    }
    // The bonus skin lasts one level, and a lost level counts.
    PlayerSkinController::SetSpooderMan(engine(), false);
}

}  // namespace bc
