/*
 * Runs the offer screen from portrait to answer. Yes only requests the video, and OnRewardedAd
 * applies the acceptance later, while No applies the refusal at once. Both outcomes close the
 * screen and set startMoving on the registered rider. The shopkeeper who reacts is read from the
 * handler's pickablePoint at that moment, so it must still name this shop when the answer is
 * applied.
 */
#include "run/pick_parcel_event_listner.h"

#include "data/reference_manager.h"
#include "data/reward_after_video.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "run/check_point_handler.h"
#include "run/check_points.h"
#include "run/player_controller.h"

namespace bc {
namespace {

constexpr const char* kWho = "PickParcelEventListner";

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void PickParcelEventListner::OnEnable() {
    const std::vector<std::string>& portraits = isFemale ? femaleImages : maleImages;
    if (!imageToShow || portraits.empty()) return;
    // The indexing below relies on an exclusive upper bound: three portraits give a pick of 0, 1
    // or 2.
    const int pick = engine().random().range(0, static_cast<int>(portraits.size()));
    imageToShow->sprite = portraits[static_cast<size_t>(pick)];
}

CheckPointHandler* PickParcelEventListner::riderHandler() const {
    const auto& registry = ReferenceManager::instance;
    // Each link is tested before the next is followed, since the registry, the rider or its
    // handler may be absent.
    if (registry && registry->playerController && registry->playerController->checkPointHandler)
        return registry->playerController->checkPointHandler.get();
    log().warn(str(kWho, ": no rider registered to load the parcels onto"));
    return nullptr;
}

CheckPoints* PickParcelEventListner::shopPoint(CheckPointHandler& handler) const {
    if (handler.pickablePoint) {
        if (auto* point = handler.pickablePoint->getComponent<CheckPoints>()) return point;
    }
    log().warn(str(kWho, ": the parcel shop entered last has no shopkeeper"));
    return nullptr;
}

void PickParcelEventListner::letRiderGo() {
    const auto& registry = ReferenceManager::instance;
    if (registry && registry->playerController) registry->playerController->startMoving = true;
}

void PickParcelEventListner::Yes() {
    RewardAfterVideo(*this, std::string(kPlacement), kRewardDelay, [this] { OnRewardedAd(); });
}

void PickParcelEventListner::GenerateParcelCallBack() {
    if (CheckPointHandler* handler = riderHandler()) handler->StartGeneratingParcel();
}

void PickParcelEventListner::OnRewardedAd() {
    GenerateParcelCallBack();
    letRiderGo();
    gameObject().setActive(false);
    CheckPointHandler* handler = riderHandler();
    // A missing rider or shopkeeper skips just the reactions; by now the screen is closed and the
    // rider released.
    if (CheckPoints* point = handler ? shopPoint(*handler) : nullptr) {
        if (point->nPcaAnimator) point->nPcaAnimator->setTrigger(Happy);
        for (const Ref<GameObject>& particle : point->checkPointParticles)
            setActive(particle, true);
        if (point->nPcaAnimator) point->nPcaAnimator->setTrigger(Happy);
        setActive(point->emoji, true);
    }
    // Set even when no shopkeeper was found, because the video has been watched either way.
    if (ReferenceManager::instance) ReferenceManager::instance->includeRewardedOnParcel = true;
}

void PickParcelEventListner::No() {
    gameObject().setActive(false);
    letRiderGo();
    CheckPointHandler* handler = riderHandler();
    // The screen is already closed and the rider released here, so a missing handler cannot leave
    // the player stuck on the offer.
    if (!handler) return;
    if (CheckPoints* point = shopPoint(*handler)) {
        if (point->nPcaAnimator) point->nPcaAnimator->setTrigger(Sad);
        setActive(point->Bademoji, true);
    }
    // Runs with or without a shopkeeper: the refusal must clear the parcel flag and flip both
    // animator flags, Trigger on and Idle off.
    handler->haveParcel = false;
    if (handler->cycleInstantiatePointAnimator) {
        handler->cycleInstantiatePointAnimator->setBool(CheckPointHandler::Trigger, true);
        handler->cycleInstantiatePointAnimator->setBool(CheckPointHandler::Idle, false);
    }
}

}  // namespace bc
