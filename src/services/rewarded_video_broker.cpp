// The rewarded-video broker on the profile. It keeps exactly one pending callback, never times
// out and grants nothing itself: whoever asked decides what a watched ad is worth.

#include "data/controller.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "services/analytics_manager.h"
#include "services/stand_in_instances.h"

namespace bc {

void Controller::RewardedVideo(std::function<void(bool)> result, std::string placement) {
    customActionVideo = nullptr;
    customActionVideo = std::move(result);

    if (auto* prefs = store()) prefs->setString(kRewardedAdPlacementKey, placement);

    if (AnalyticsManager::instance) AnalyticsManager::instance->VideoEvent(placement);

    // Without a mediation manager nothing more happens: no ad, and the callback waits.
    ShowRewardedAdThroughMediation(engine());
}

void Controller::ActionVideo(bool result) {
    if (customActionVideo) {
        // Run a copy: the callback may place a new request, which replaces the stored one
        // while it is still running.
        const auto callback = customActionVideo;
        callback(result);
    }
    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->VideoEvent(result ? "Completed" : "Failed");
    }
}

}  // namespace bc
