/*
 * Trades one rewarded video for a skin and moves from the main menu canvas to the gameplay canvas.
 * A click passes the reward callback to RewardAfterVideo and asks for the ad only if that call
 * returns true. The callback stores the skin before it swaps the canvases and tells the rider to
 * change; skipping swaps the canvases and stores nothing.
 */
#include "menu/spooder_man_skin_handler.h"

#include <string>

#include "data/player_skin_controller.h"
#include "data/reference_manager.h"
#include "data/reward_after_video.h"
#include "platform/engine/engine.h"
#include "services/stand_in_instances.h"

namespace bc {
namespace {

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void SpooderManSkinHandler::OnClickAdsButton() {
    if (!RewardAfterVideo(*this, std::string(kPlacement), kRewardDelay,
                          [this] { OnAdsCallback(); })) {
        return;
    }
    ShowRewardedAdThroughMediation(engine());
}

void SpooderManSkinHandler::OnAdsCallback() {
    PlayerSkinController::SetSpooderMan(engine(), true);
    setActive(mainMenuCanvas, false);
    setActive(gamePlayCanvas, true);
    if (ReferenceManager::instance && ReferenceManager::instance->skinController) {
        ReferenceManager::instance->skinController->PlayerChange();
    }
    intoTheLevel();
}

void SpooderManSkinHandler::Skip() {
    setActive(mainMenuCanvas, false);
    setActive(gamePlayCanvas, true);
    intoTheLevel();
}

void SpooderManSkinHandler::intoTheLevel() {
    // The registered handler may be another object than this one, so its object is hidden first;
    // this one is the fallback.
    const auto& registry = ReferenceManager::instance;
    if (registry && registry->spooderManSkinHandler) {
        registry->spooderManSkinHandler->gameObject().setActive(false);
    } else {
        gameObject().setActive(false);
    }
}

}  // namespace bc
