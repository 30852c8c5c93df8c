#pragma once
// A world for the two ad managers: the profile's world with both ad-network sandboxes, the ad
// stage, the toast and the device clock, and the managers built by the shipped builder from a
// small set of settings. Helpers run the start-up and read what each sandbox was asked.

#include <string>
#include <vector>

#include "data/profile_fixture.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/device_clock.h"
#include "platform/sdk/mediation_ads_sandbox.h"
#include "platform/sdk/primary_ads_sandbox.h"
#include "platform/sdk/toast.h"
#include "scenes/ad_objects.h"
#include "scenes/content/settings.h"
#include "services/ad_mob.h"
#include "services/ads_manager.h"

namespace bc::test {

class AdWorld : public ProfileFixture {
protected:
    AdStage& stage = engine.addService<AdStage>(engine.time());
    MediationAdsSandbox& mediation =
        engine.addService<MediationAdsSandbox>(events, engine.time(), stage);
    PrimaryAdsSandbox& primary = engine.addService<PrimaryAdsSandbox>(events, engine.time(), stage);
    ToastSandbox& toast = engine.addService<ToastSandbox>(events, engine.time());
    DeviceClock& deviceClock = engine.addService<DeviceClock>(engine.time(), 0.0);

    Controller& profile = makeProfile();
    AnalyticsManager& analytics = makeFanOut();

    static content::Settings settings() {
        content::Settings s;
        s.primaryAds = {
            "p-banner", "p-inter", "p-rewarded", "p-app-open", "0123456789abcdef0123456789abcdef",
            "game"};
        s.mediationAds.MediationSdkKey = std::string(86, 'k');
        s.mediationAds.InterstitialAdUnitId = "00000000000000aa";
        s.mediationAds.RewardedAdUnitId = "00000000000000bb";
        return s;
    }

    // Builds both managers and runs until every first load has answered.
    void startAds() {
        engine.build([&] { scenes::buildAdObjects(engine, settings()); });
        driver.advance(1.5);
    }
    AdMob& admob() { return *AdMob::Instance; }
    AdsManager& ads() { return *AdsManager::Insatance; }

    // Calls one sandbox received, as "call format" texts, from record `from` on.
    std::vector<std::string> calls(const char* sdk, size_t from = 0) const {
        std::vector<std::string> out;
        const auto& all = events.records();
        for (size_t i = from; i < all.size(); ++i) {
            if (all[i].sdk != sdk) continue;
            const EventValue* f = all[i].argument("format");
            out.push_back(all[i].call + (f ? " " + std::get<std::string>(*f) : ""));
        }
        return out;
    }
    size_t mark() const { return events.records().size(); }
    bool asked(const char* sdk, const std::string& call, size_t from) const {
        for (const auto& c : calls(sdk, from))
            if (c == call) return true;
        return false;
    }
};

}  // namespace bc::test
