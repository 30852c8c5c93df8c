#pragma once
// Stands in for the mediation ad SDK. Deterministic and scriptable per format ("interstitial",
// "rewarded", "banner"): fill or no fill, load latency in real time, the load error's message,
// display failure. A shown full-screen ad goes to the ad stage, where the player (or the
// script's policy) finishes it, closes it early or makes it fail to display. Every call goes to
// the event log under sdk "mediation-ads"; ad units and the SDK key are never written there.

#include <map>
#include <string>

#include "platform/sdk/ad_format_script.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/mediation_ads.h"

namespace bc {

class EventLog;
class Time;

class MediationAdsSandbox : public MediationAds {
public:
    static constexpr const char* kSdk = "mediation-ads";
    static constexpr double kInitializeSeconds = 0.5;
    static constexpr double kRevenuePerImpression = 0.0015;  // US dollars
    static constexpr const char* kNetworkName = "Sandbox Network";

    MediationAdsSandbox(EventLog& log, const Time& time, AdStage& stage);

    // The script of one format; unknown names are refused (nullptr).
    AdFormatScript* script(const std::string& format);

    bool bannerVisible() const { return banner_.created && banner_.visible; }
    bool bannerLoaded() const { return banner_.loaded; }
    bool initialized() const { return initialized_; }

    void setSdkKey(const std::string& key) override;
    void initializeSdk() override;
    void loadInterstitial(const std::string& adUnit) override;
    bool isInterstitialReady(const std::string& adUnit) const override;
    void showInterstitial(const std::string& adUnit) override;
    void loadRewardedAd(const std::string& adUnit) override;
    bool isRewardedAdReady(const std::string& adUnit) const override;
    void showRewardedAd(const std::string& adUnit) override;
    void createBanner(const std::string& adUnit, MediationBannerPosition position) override;
    void setBannerBackgroundColor(const std::string& adUnit, float r, float g, float b,
                                  float a) override;
    void showBanner(const std::string& adUnit) override;
    void hideBanner(const std::string& adUnit) override;
    void destroyBanner(const std::string& adUnit) override;

    void frameStart() override;

private:
    enum class State { Empty, Loading, Ready, Showing };
    struct FullScreen {
        const char* format;
        State state = State::Empty;
        std::string unit;
        double due = 0;
    };
    struct Banner {
        bool created = false;
        bool loading = false;
        bool loaded = false;
        bool visible = false;
        std::string unit;
        double due = 0;
    };

    void record(const char* call, const char* format);
    void load(FullScreen& ad, const std::string& adUnit);
    void finishLoad(FullScreen& ad);
    void show(FullScreen& ad, const std::string& adUnit);
    void resolve(FullScreen& ad, AdChoice choice);
    AdImpressionInfo info(const char* format, const std::string& adUnit) const;

    EventLog& log_;
    const Time& time_;
    AdStage& stage_;
    std::map<std::string, AdFormatScript> scripts_;
    bool initializing_ = false;
    bool initialized_ = false;
    double initDue_ = 0;
    FullScreen interstitial_{"interstitial", State::Empty, {}, 0};
    FullScreen rewarded_{"rewarded", State::Empty, {}, 0};
    Banner banner_;
};

}  // namespace bc
