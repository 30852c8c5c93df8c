#pragma once
// The primary ad network SDK, reduced to what the game asks of it: request configuration and
// start-up, one-shot full-screen ad objects (interstitial, rewarded, rewarded interstitial,
// app open) handed over by a load, a banner view, and the ad inspector. Each ad object carries
// its own events, which the game sets as it subscribes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/sdk/ad_revenue.h"

namespace bc {

enum class PrimaryAdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

struct PrimaryRequestConfiguration {
    std::optional<bool> childDirectedTreatment;  // empty: unspecified
    std::vector<std::string> testDeviceIds;
};

struct PrimaryAdRequest {
    std::vector<std::string> keywords;
    bool portrait = true;  // app-open ads only
};

struct PrimaryReward {
    std::string type;
    double amount = 0;
};

class PrimaryFullScreenAd {
public:
    virtual ~PrimaryFullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Show(std::function<void(const PrimaryReward&)> onUserEarnedReward) = 0;
    virtual void Destroy() = 0;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void(const std::string& message)> OnAdFullScreenContentFailed;
    std::function<void(const AdValue&)> OnAdPaid;
};

enum class PrimaryAdPosition { TopRight, Bottom };

struct PrimaryAdSize {
    int width = 320;
    int height = 50;
};

class PrimaryBannerView {
public:
    virtual ~PrimaryBannerView() = default;
    virtual void LoadAd(const PrimaryAdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const std::string& message)> OnBannerAdLoadFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdValue&)> OnAdPaid;
};

class PrimaryAds : public EngineSystem {
public:
    // Either the ad or the load error's message (an empty ad and no message: no ad came back).
    using LoadCallback = std::function<void(std::shared_ptr<PrimaryFullScreenAd> ad,
                                            std::optional<std::string> error)>;

    virtual void setIosAppPauseOnBackground(bool pause) = 0;
    virtual void setRequestConfiguration(const PrimaryRequestConfiguration& configuration) = 0;
    virtual void initialize(std::function<void()> onComplete) = 0;
    // Runs `action` on the main thread during the next frame.
    virtual void runOnMainThread(std::function<void()> action) = 0;
    virtual void load(PrimaryAdFormat format, const std::string& adUnit,
                      const PrimaryAdRequest& request, LoadCallback callback) = 0;
    virtual std::shared_ptr<PrimaryBannerView> createBanner(const std::string& adUnit,
                                                            PrimaryAdSize size,
                                                            PrimaryAdPosition position) = 0;
    virtual void openAdInspector(std::function<void(std::optional<std::string> error)> done) = 0;
};

const char* primaryFormatName(PrimaryAdFormat format);

}  // namespace bc
