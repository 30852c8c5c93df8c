/*
 * Looks up the ad and toast services on the engine and folds what they show into one JSON object.
 * A service the engine lacks counts as one that shows nothing, so the keys screen, banner and
 * toast are present in every case, in that order.
 */
#include "app/runner/ads_state.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/mediation_ads_sandbox.h"
#include "platform/sdk/primary_ads_sandbox.h"
#include "platform/sdk/toast.h"

namespace bc::app {

nlohmann::ordered_json adsState(const Engine& engine) {
    using nlohmann::ordered_json;
    ordered_json ads;
    const AdStage* stage = engine.service<AdStage>();
    if (const StagedAd* ad = stage ? stage->current() : nullptr) {
        ads["screen"] = {{"sdk", ad->sdk}, {"format", ad->format}, {"rewarded", ad->rewarded}};
    } else {
        ads["screen"] = nullptr;
    }
    const auto* mediation = engine.service<MediationAdsSandbox>();
    const auto* primary = engine.service<PrimaryAdsSandbox>();
    // Both networks are always listed; a missing one reads as false.
    ads["banner"] = {{"mediation", mediation && mediation->bannerVisible()},
                     {"primary", primary && primary->bannerVisible()}};
    const auto* toast = engine.service<ToastSandbox>();
    const std::string text = toast ? toast->visibleText() : std::string();
    ads["toast"] = text.empty() ? ordered_json(nullptr) : ordered_json(text);
    return ads;
}

}  // namespace bc::app
