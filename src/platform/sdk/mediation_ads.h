/*
 * Defines the contract between the game and a mediation ad back end. Requests go in through
 * virtual calls, and their outcomes come back through signals instead of return values. A
 * full-screen ad is loaded first, reported as loaded or failed, and then shown; the ready queries
 * let a caller test for a loaded ad before showing it. Signals are shared by all ad units, so each
 * ad signal carries the unit as its first argument.
 */
#pragma once
// The mediation ad SDK, reduced to what the game asks of it: the SDK key and start-up, one
// interstitial and one rewarded ad unit (load, is-ready, show) and a banner, with the SDK's
// class-wide events. Ad units are the game's settings and are passed through unchanged.

#include <string>

#include "platform/engine/engine_system.h"
#include "platform/sdk/ad_revenue.h"
#include "platform/sdk/ad_signal.h"

namespace bc {

struct MediationAdError {
    int code = 0;
    std::string message;
    // Defined in mediation_ads_sandbox.cpp; code 204 with message "no fill" reads "code 204: no
    // fill".
    std::string toString() const;
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

enum class MediationBannerPosition { BottomCenter, TopCenter };

struct MediationAdsEvents {
    AdSignal<> sdkInitialized;

    AdSignal<const std::string&, const AdImpressionInfo&> interstitialLoaded;
    // A failed load has no impression to describe, so only the unit and the error are passed.
    AdSignal<const std::string&, const MediationAdError&> interstitialLoadFailed;
    AdSignal<const std::string&, const MediationAdError&, const AdImpressionInfo&>
        interstitialDisplayFailed;
    AdSignal<const std::string&, const AdImpressionInfo&> interstitialHidden;
    AdSignal<const std::string&, const AdImpressionInfo&> interstitialRevenuePaid;

    AdSignal<const std::string&, const AdImpressionInfo&> rewardedLoaded;
    AdSignal<const std::string&, const MediationAdError&> rewardedLoadFailed;
    AdSignal<const std::string&, const MediationAdError&, const AdImpressionInfo&>
        rewardedDisplayFailed;
    AdSignal<const std::string&, const AdImpressionInfo&> rewardedDisplayed;
    AdSignal<const std::string&, const AdImpressionInfo&> rewardedClicked;
    AdSignal<const std::string&, const AdImpressionInfo&> rewardedHidden;
    // Distinct from hidden: the sandbox hides an ad that was closed early without raising this, so
    // a reward belongs to this signal and not to rewardedHidden.
    AdSignal<const std::string&, const MediationReward&, const AdImpressionInfo&>
        rewardedReceivedReward;
    AdSignal<const std::string&, const AdImpressionInfo&> rewardedRevenuePaid;

    AdSignal<const std::string&, const AdImpressionInfo&> bannerLoaded;
    AdSignal<const std::string&, const MediationAdError&> bannerLoadFailed;
    AdSignal<const std::string&, const AdImpressionInfo&> bannerClicked;
    AdSignal<const std::string&, const AdImpressionInfo&> bannerExpanded;
    AdSignal<const std::string&, const AdImpressionInfo&> bannerCollapsed;
    AdSignal<const std::string&, const AdImpressionInfo&> bannerRevenuePaid;
};

class MediationAds : public EngineSystem {
public:
    // Belongs to the object, and is public so that implementations can raise the signals and the
    // game can subscribe to them directly.
    MediationAdsEvents events;

    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initializeSdk() = 0;

    virtual void loadInterstitial(const std::string& adUnit) = 0;
    virtual bool isInterstitialReady(const std::string& adUnit) const = 0;
    virtual void showInterstitial(const std::string& adUnit) = 0;

    virtual void loadRewardedAd(const std::string& adUnit) = 0;
    virtual bool isRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void showRewardedAd(const std::string& adUnit) = 0;

    // Banners have no load call of their own: the sandbox starts loading on creation and keeps the
    // banner hidden until showBanner.
    virtual void createBanner(const std::string& adUnit, MediationBannerPosition position) = 0;
    virtual void setBannerBackgroundColor(const std::string& adUnit, float r, float g, float b,
                                          float a) = 0;
    virtual void showBanner(const std::string& adUnit) = 0;
    virtual void hideBanner(const std::string& adUnit) = 0;
    virtual void destroyBanner(const std::string& adUnit) = 0;
};

}  // namespace bc
