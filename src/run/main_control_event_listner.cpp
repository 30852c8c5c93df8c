/*
 * Turns pointer events into the rider's follow speed. The handlers only set isInput; FixedUpdate
 * reads it each physics step and writes the speed and isMoving through the registry's rider.
 * OnEnable writes the captions and permits movement, while OnDisable drops the input and the
 * moving state.
 */
#include "run/main_control_event_listner.h"

#include "data/controller.h"
#include "data/player_manager.h"
#include "data/reference_manager.h"
#include "level/level_captions.h"
#include "platform/engine/engine.h"
#include "platform/paths/spline_follower.h"
#include "platform/ui/text.h"
#include "run/player_controller.h"

namespace bc {

// The current speed plays no part, so holding longer does not build up speed: a top speed of 20,
// an increase of 25 and a step of 0.02 give 20 * 0.5 = 10 every step. The clamp keeps the result
// from exceeding maxSpeed.
float MainControlEventListner::heldSpeed(float maxSpeed, float increaseTime, float step) {
    return maxSpeed * clamp01(increaseTime * step);
}

// Each step removes a share of what is left: speed 10, a decrease of 2 and a step of 0.02 give
// 9.6. The clamp stops a long step from carrying the speed below 0.
float MainControlEventListner::coastingSpeed(float speed, float decreaseTime, float step) {
    return speed + (0 - speed) * clamp01(decreaseTime * step);
}

void MainControlEventListner::OnPointerDown(const PointerEventData& /*data*/) {
    isInput = true;
}

void MainControlEventListner::OnPointerUp(const PointerEventData& /*data*/) {
    isInput = false;
}

void MainControlEventListner::Restart() {
    engine().scenes().loadScene(0);
}

// Each cause has its own flag, which is never reset, so a lasting gap does not fill the log at
// every physics step.
void MainControlEventListner::warnOnce(bool& warned, const char* text) {
    if (warned) return;
    warned = true;
    log().warn(text);
}

void MainControlEventListner::FixedUpdate() {
    const auto& registry = ReferenceManager::instance;
    PlayerController* rider = registry ? registry->playerController.get() : nullptr;
    if (!rider) {
        warnOnce(warnedNoRider_, "MainControlEventListner: no rider registered to ride");
        return;
    }
    PlayerManager* tuning = registry->playerManager.get();
    SplineFollower* follower = rider->splineFollowAScript.get();
    if (!tuning || !follower) {
        warnOnce(warnedNoTuning_,
                 "MainControlEventListner: the rider has no speed tuning or no path follower");
        return;
    }
    const float step = engine().time().deltaTime();
    if (isInput) {
        rider->isMoving = true;
        follower->followSpeed = heldSpeed(tuning->maxSpeed, tuning->playerSpeedIncreaseTime, step);
    } else {
        follower->followSpeed =
            coastingSpeed(follower->followSpeed, tuning->playerSpeedDecreaseTime, step);
        // The decay shrinks along with the speed and approaches 0 only gradually, so a threshold
        // decides when the bike has stopped.
        if (follower->followSpeed < kStoppedSpeed) rider->isMoving = false;
    }
}

void MainControlEventListner::writeCaptions() {
    const auto& registry = ReferenceManager::instance;
    // Clears the registered area's cash text, which may belong to another instance. Without a
    // profile it stays blank instead of showing an old amount.
    if (registry && registry->_mainControlEventListner &&
        registry->_mainControlEventListner->cashText) {
        registry->_mainControlEventListner->cashText->text.clear();
    }
    if (!Controller::Instance) {
        log().warn("MainControlEventListner: no profile to caption the level from");
        return;
    }
    const Controller& profile = *Controller::Instance;
    if (levelText) {
        levelText->text = gameplayLevelCaption(profile.CurrentLevel(), profile.LevelNumber());
    }
    if (cashText) cashText->text = profile.GetCash();
}

void MainControlEventListner::OnEnable() {
    writeCaptions();
    const auto& registry = ReferenceManager::instance;
    if (registry && registry->playerController) registry->playerController->startMoving = true;
}

void MainControlEventListner::OnDisable() {
    // Dropped here so that a hold interrupted by hiding the screen does not carry on when it is
    // shown again.
    isInput = false;
    const auto& registry = ReferenceManager::instance;
    if (registry && registry->playerController) registry->playerController->isMoving = false;
}

}  // namespace bc
