#pragma once
// The primary ad network's manager: starts the SDK, keeps one interstitial, one rewarded and
// the run's one app-open ad, shows them on request, shows the app-open ad at start-up and on
// return from the background, and hands every paid impression to the analytics fan-out. It is
// the mediation manager's fallback, the main menu's interstitial network and the only source of
// app-open ads. `isInterstialAdPresent` lets a full-screen ad or dialog skip the next app-open
// ad once.
//
// The first registered instance stays; a later copy lives on and runs its own start-up. It
// marks its object to survive scene loads. Ad units, the test-device identifier and the
// targeting keyword are settings from the content, never written to the log.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/sdk/primary_ads.h"

namespace bc {

class AdMob : public Component {
public:
    static inline Ref<AdMob> Instance;

    static constexpr double kAppOpenTimeoutSeconds = 4 * 3600.0;
    static constexpr float kAppOpenDelayAfterStart = 5.0f;
    static constexpr std::string_view kNotLoadedToast = "Reward is not Loaded yet";
    static constexpr std::string_view kConsentScene = "GoogleUmpScene";
    static constexpr std::string_view kSimulatorDevice = "SIMULATOR";

    // ---- scene settings
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedID;
    std::string appOpenID;
    std::string appId;
    std::string testDeviceId;      // 32 hexadecimal characters
    std::string targetingKeyword;  // the one keyword every request carries

    // ---- state
    bool isInterstialAdPresent = false;
    double APPOPEN_TIMEOUT = kAppOpenTimeoutSeconds;  // seconds
    double appOpenExpireTime = 0;                     // device-clock seconds
    std::shared_ptr<PrimaryFullScreenAd> appOpenAd;
    std::shared_ptr<PrimaryBannerView> bannerView;
    std::shared_ptr<PrimaryFullScreenAd> interstitialAd;
    std::shared_ptr<PrimaryFullScreenAd> rewardedAd;
    std::shared_ptr<PrimaryFullScreenAd> rewardedInterstitialAd;

    // ---- scene notification lists
    std::vector<std::function<void()>> OnAdLoadedEvent;
    std::vector<std::function<void()>> OnAdFailedToLoadEvent;
    std::vector<std::function<void()>> OnAdOpeningEvent;
    std::vector<std::function<void()>> OnAdClosedEvent;

    // ---- operations
    void ShowInterstitial();
    void ShowRewardedAdmob();
    void ShowAppOpenAd();
    void HideBanner();
    void ShowBanner();
    void RequestBannerAd();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadAppOpenAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    void DestroyInterstitialAd();
    void DestroyAppOpenAd();
    void OpenAdInspector();
    void LoadUmpScene();
    bool IsAppOpenAdAvailable() const;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    PrimaryAds* sdk() const;
    PrimaryAdRequest request() const;
    void raise(const std::vector<std::function<void()>>& list);
    void reportOther(std::string_view text);
    void reportPaid(const AdValue& value, std::string_view format);
    void subscribe(PrimaryFullScreenAd& ad, PrimaryAdFormat format);
    // Loads one ad of the format into `slot` and subscribes it; the steps every format shares.
    void requestAndLoad(PrimaryAdFormat format, const std::string& adUnit,
                        std::shared_ptr<PrimaryFullScreenAd> AdMob::*slot);
    void subscribeBanner(PrimaryBannerView& banner);
    void onInitialized();

    // Whether the rewarded ad on screen has earned its reward; its close pays only then.
    bool rewardedEarned_ = false;
};

}  // namespace bc
