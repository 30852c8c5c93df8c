#pragma once
// The mediation ad network's manager: the game's main source of interstitial, rewarded and
// banner ads. It starts the SDK, keeps one interstitial and one rewarded ad loading or loaded,
// retries a failed load after 2, 4, 8, ... seconds, shows the banner at the bottom on request,
// and falls back to the primary network's manager when it has nothing ready. It hands the
// primary network its ad units at start-up and starts the game-analytics SDK.
//
// The first registered instance stays; a later copy lives on and runs its own start-up. It
// marks its object to survive scene loads. The SDK key and the ad units are settings from the
// content, never written to the log.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class MediationAds;

class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Insatance;

    // ---- scene settings
    std::string MediationSdkKey;  // 86 characters
    std::string simpleBannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string InterstitialAdUnitId;  // 16 hexadecimal characters
    std::string RewardedAdUnitId;      // 16 hexadecimal characters
    std::string Admob_App_Id = "ENTER_MREC_AD_UNIT_ID_HERE";
    std::string Admob_AppOpen_Id = "ENTER_MREC_AD_UNIT_ID_HERE";
    std::string Admob_Banner_Simple = "ENTER_MREC_AD_UNIT_ID_HERE";
    std::string Admob_Inter_Id = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string Admob_Rewarded_Id = "ENTER_MREC_AD_UNIT_ID_HERE";

    // ---- state
    bool _isBannerReady = false;
    bool _isBannerShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;

    // ---- operations
    void ShowInterstitial(std::string_view placement);
    void ShowRewardedAd();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ToggleBannerVisibility();
    bool IsBannerAdAvailable() const { return _isBannerReady; }
    void LoadInterstitial();
    void LoadRewardedAd();

    // The wait before the next load after `attempt` consecutive failures: 2 to that power.
    static float RetryDelay(int attempt);

protected:
    void Awake() override;
    void Start() override;

private:
    MediationAds* sdk() const;
    void onSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeBannerAds();
    void InitializeRewardedAds();
    void reportOther(std::string_view text);
};

}  // namespace bc
