#pragma once
// Stands in for the primary ad network SDK. Deterministic and scriptable per format
// ("interstitial", "rewarded", "rewarded-interstitial", "app-open", "banner"): fill or no fill,
// load latency in real time, the load error's message, display failure. A shown full-screen ad
// goes to the ad stage, where the player (or the script's policy) finishes it, closes it early
// or makes it fail to display. Every call goes to the event log under sdk "primary-ads"; ad
// units and test-device identifiers are never written there.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/ad_format_script.h"
#include "platform/sdk/primary_ads.h"

namespace bc {

class AdStage;
class EventLog;
class Time;

class PrimaryAdsSandbox : public PrimaryAds {
public:
    static constexpr const char* kSdk = "primary-ads";
    static constexpr double kInitializeSeconds = 0.5;
    static constexpr int64_t kPaidMicros = 1500;
    static constexpr const char* kCurrency = "USD";

    PrimaryAdsSandbox(EventLog& log, const Time& time, AdStage& stage);
    ~PrimaryAdsSandbox() override;

    // The script of one format; unknown names are refused (nullptr).
    AdFormatScript* script(const std::string& format);
    // Whether any banner view is on screen now (for the front ends).
    bool bannerVisible() const;
    bool inspectorFails = false;

    void setIosAppPauseOnBackground(bool pause) override;
    void setRequestConfiguration(const PrimaryRequestConfiguration& configuration) override;
    void initialize(std::function<void()> onComplete) override;
    void runOnMainThread(std::function<void()> action) override;
    void load(PrimaryAdFormat format, const std::string& adUnit, const PrimaryAdRequest& request,
              LoadCallback callback) override;
    std::shared_ptr<PrimaryBannerView> createBanner(const std::string& adUnit, PrimaryAdSize size,
                                                    PrimaryAdPosition position) override;
    void openAdInspector(std::function<void(std::optional<std::string> error)> done) override;

    void frameStart() override;

    // Used by the sandbox's ad objects.
    EventLog& log() { return log_; }
    AdStage& stage() { return stage_; }
    double now() const;
    void scheduleBannerLoad(std::weak_ptr<PrimaryBannerView> banner);

private:
    struct PendingLoad {
        PrimaryAdFormat format;
        double due;
        LoadCallback callback;
    };
    struct PendingBanner {
        std::weak_ptr<PrimaryBannerView> banner;
        double due;
    };

    EventLog& log_;
    const Time& time_;
    AdStage& stage_;
    std::map<std::string, AdFormatScript> scripts_;
    std::shared_ptr<PrimaryAdsSandbox*> alive_;
    std::vector<std::function<void()>> initCallbacks_;
    double initDue_ = -1;
    std::vector<std::function<void()>> mainThread_;
    std::vector<PendingLoad> loads_;
    std::vector<PendingBanner> bannerLoads_;
    std::vector<std::weak_ptr<PrimaryBannerView>> banners_;
};

}  // namespace bc
