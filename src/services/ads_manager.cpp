/*
 * Runs the mediation network's ads as a chain of SDK events. Awake starts the SDK, Start listens
 * for its readiness, and from that event the interstitial, banner and rewarded handlers are
 * attached and the first loads requested. After that the handlers keep ads in stock: a failed load
 * waits and tries again, while a failed display or a closed ad loads the next one at once. The
 * show methods use a ready ad or pass the request to AdMob::Instance. Handlers that touch this
 * component hold a Ref and test it first, because the event lists belong to the SDK.
 */
#include "services/ads_manager.h"

#include <climits>
#include <cmath>

#include "data/controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/sdk/game_analytics.h"
#include "platform/sdk/mediation_ads.h"
#include "services/ad_mob.h"
#include "services/analytics_manager.h"

namespace bc {

namespace {

// Stops at INT_MAX, because signed overflow is undefined in C++. A successful load sets the count
// back to 0.
int oneMore(int attempts) {
    return attempts == INT_MAX ? attempts : attempts + 1;
}

}  // namespace

float AdsManager::RetryDelay(int attempt) {
    // No upper limit: past the float range the next load simply never comes.
    return static_cast<float>(std::ldexp(1.0, attempt));
}

MediationAds* AdsManager::sdk() const {
    return engine().service<MediationAds>();
}

// Sends one outcome to both analytics SDKs, and does nothing while no AnalyticsManager is
// registered. The family adds its prefix, so Max_Inter_Shown goes out as QV_Other_Max_Inter_Shown.
void AdsManager::reportOther(std::string_view text) {
    if (!AnalyticsManager::instance) return;
    AnalyticsManager::instance->FB_CustomOtherEvent(text);
    AnalyticsManager::instance->GA_CustomOtherEvent(text);
}

// ---- start-up

void AdsManager::Awake() {
    keepFirst(Insatance, *this);
    engine().dontDestroyOnLoad(gameObject());
    // Comes ahead of the ad SDK test, so game analytics is started even when the early return
    // below leaves this component without ads.
    if (auto* analytics = engine().service<GameAnalytics>()) analytics->initialize();
    MediationAds* ads = sdk();
    if (!ads) {
        log().info("AdsManager: no mediation ad SDK; no ads from it");
        return;
    }
    // The key must be set before initializeSdk, which starts the SDK with it.
    ads->setSdkKey(MediationSdkKey);
    ads->initializeSdk();
}

void AdsManager::Start() {
    if (MediationAds* ads = sdk()) {
        const Ref<AdsManager> self(this);
        ads->events.sdkInitialized += [self] {
            if (self) self->onSdkInitialized();
        };
    }
    // Replaces whatever ids the primary network's component had in its own settings. Its
    // testDeviceId and targetingKeyword are left as they are.
    if (const Ref<AdMob>& admob = AdMob::Instance) {
        admob->appId = Admob_App_Id;
        admob->appOpenID = Admob_AppOpen_Id;
        admob->bannerID = Admob_Banner_Simple;
        admob->interstitialID = Admob_Inter_Id;
        admob->rewardedID = Admob_Rewarded_Id;
    }
}

// Runs from the SDK's own event, which is why the three initialisers use sdk() without a null
// test; a call from elsewhere would lose that guarantee. Each one adds handlers with +=, so a
// second run would attach a second set and, for example, report the same revenue twice.
void AdsManager::onSdkInitialized() {
    log().info("MAX SDK Initialized");
    InitializeInterstitialAds();
    InitializeBannerAds();
    InitializeRewardedAds();
}

// ---- interstitial

void AdsManager::InitializeInterstitialAds() {
    MediationAds* ads = sdk();
    const Ref<AdsManager> self(this);
    auto& e = ads->events;
    e.interstitialLoaded += [self](const std::string&, const AdImpressionInfo&) {
        if (self) self->interstitialRetryAttempt = 0;
    };
    e.interstitialLoadFailed += [self](const std::string&, const MediationAdError&) {
        if (!self) return;
        // Counted before the delay is worked out: the first failure turns 0 into 1 and waits 2
        // seconds, the third waits 8.
        self->interstitialRetryAttempt = oneMore(self->interstitialRetryAttempt);
        // The wait can outlast the component, so the delayed call tests the Ref again.
        self->invoke("LoadInterstitial", RetryDelay(self->interstitialRetryAttempt), [self] {
            if (self) self->LoadInterstitial();
        });
    };
    // A failed display loads again at once and leaves the failure count alone; the growing wait
    // applies only if that load fails too.
    e.interstitialDisplayFailed +=
        [self](const std::string&, const MediationAdError& error, const AdImpressionInfo&) {
            if (!self) return;
            self->log().info("Interstitial failed to display with error code: " + error.toString());
            self->LoadInterstitial();
        };
    // An interstitial can be shown once, so its closing is the moment to fetch the next.
    e.interstitialHidden += [self](const std::string&, const AdImpressionInfo&) {
        if (!self) return;
        self->log().info("Interstitial dismissed");
        self->LoadInterstitial();
    };
    // The class-wide form takes the engine, so revenue is reported even when no AnalyticsManager
    // is registered.
    e.interstitialRevenuePaid += [self](const std::string& unit, const AdImpressionInfo& info) {
        if (self) AnalyticsManager::Revenue_ReportMax(self->engine(), unit, info);
    };
    LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
    if (MediationAds* ads = sdk()) ads->loadInterstitial(InterstitialAdUnitId);
}

// The placement event counts requests, not displays, since it goes out before readiness is known.
// The outcome follows as either Max_Inter_Shown or Max_Inter_Failed, the latter just before the
// request passes to the primary network.
void AdsManager::ShowInterstitial(std::string_view placement) {
    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->FB_InterstitialEvent(placement);
        AnalyticsManager::instance->GA_InterstitialEvent(placement);
    }
    MediationAds* ads = sdk();
    if (ads && ads->isInterstitialReady(InterstitialAdUnitId)) {
        // Raised before the show call, so the mark is already there if the full-screen ad sends
        // the game to the background.
        if (AdMob::Instance) AdMob::Instance->isInterstialAdPresent = true;
        ads->showInterstitial(InterstitialAdUnitId);
        // Records that the show was asked for; a display failure arrives later through
        // interstitialDisplayFailed.
        reportOther("Max_Inter_Shown");
        return;
    }
    reportOther("Max_Inter_Failed");
    if (AdMob::Instance) AdMob::Instance->ShowInterstitial();
}

// ---- rewarded

void AdsManager::InitializeRewardedAds() {
    MediationAds* ads = sdk();
    const Ref<AdsManager> self(this);
    auto& e = ads->events;
    e.rewardedLoaded += [self](const std::string&, const AdImpressionInfo&) {
        if (!self) return;
        self->log().info("Rewarded ad loaded");
        self->rewardedRetryAttempt = 0;
    };
    e.rewardedLoadFailed += [self](const std::string&, const MediationAdError& error) {
        if (!self) return;
        self->log().info("Rewarded ad failed to load with error code: " + error.toString());
        self->rewardedRetryAttempt = oneMore(self->rewardedRetryAttempt);
        self->invoke("LoadRewardedAd", RetryDelay(self->rewardedRetryAttempt), [self] {
            if (self) self->LoadRewardedAd();
        });
    };
    e.rewardedDisplayFailed +=
        [self](const std::string&, const MediationAdError& error, const AdImpressionInfo&) {
            if (!self) return;
            self->log().info("Rewarded ad failed to display with error code: " + error.toString());
            self->LoadRewardedAd();
        };
    e.rewardedDisplayed += [self](const std::string&, const AdImpressionInfo&) {
        if (self) self->log().info("Rewarded ad displayed");
    };
    e.rewardedClicked += [self](const std::string&, const AdImpressionInfo&) {
        if (self) self->log().info("Rewarded ad clicked");
    };
    e.rewardedHidden += [self](const std::string&, const AdImpressionInfo&) {
        if (!self) return;
        self->log().info("Rewarded ad dismissed");
        self->LoadRewardedAd();
    };
    // The reward is paid from this event and not from rewardedHidden, so closing the ad without
    // earning it pays nothing here.
    e.rewardedReceivedReward +=
        [self](const std::string&, const MediationReward&, const AdImpressionInfo&) {
            if (!self) return;
            if (Controller::Instance) Controller::Instance->ActionVideo(true);
            // Tested a second time because ActionVideo runs game code, after which this component
            // may no longer be there.
            if (self) self->log().info("Rewarded ad received reward");
        };
    e.rewardedRevenuePaid += [self](const std::string& unit, const AdImpressionInfo& info) {
        if (self) AnalyticsManager::Revenue_ReportMax(self->engine(), unit, info);
    };
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
    if (MediationAds* ads = sdk()) ads->loadRewardedAd(RewardedAdUnitId);
}

// Sends no analytics event of its own, unlike ShowInterstitial. With no ad ready and no AdMob
// instance the call has no effect.
void AdsManager::ShowRewardedAd() {
    MediationAds* ads = sdk();
    if (ads && ads->isRewardedAdReady(RewardedAdUnitId)) {
        if (AdMob::Instance) AdMob::Instance->isInterstialAdPresent = true;
        ads->showRewardedAd(RewardedAdUnitId);
        return;
    }
    if (AdMob::Instance) AdMob::Instance->ShowRewardedAdmob();
}

// ---- banner

void AdsManager::InitializeBannerAds() {
    MediationAds* ads = sdk();
    // The banner is only created here; it waits for ShowBanner or ToggleBannerVisibility to put it
    // on screen.
    ads->createBanner(simpleBannerAdUnitId, MediationBannerPosition::BottomCenter);
    // All four components are zero, which makes the background fully transparent.
    ads->setBannerBackgroundColor(simpleBannerAdUnitId, 0, 0, 0, 0);
    const Ref<AdsManager> self(this);
    auto& e = ads->events;
    e.bannerLoaded += [self](const std::string&, const AdImpressionInfo&) {
        if (!self) return;
        self->log().info(std::string("Max banner is loaded") +
                         (self->_isBannerReady ? "True" : "False"));
        self->_isBannerReady = true;
    };
    e.bannerLoadFailed += [self](const std::string&, const MediationAdError&) {
        if (self) self->_isBannerReady = false;
    };
    e.bannerCollapsed += [self](const std::string&, const AdImpressionInfo&) {
        if (self) self->_isBannerReady = false;
    };
    e.bannerClicked += [](const std::string&, const AdImpressionInfo&) {};
    e.bannerExpanded += [](const std::string&, const AdImpressionInfo&) {};
    e.bannerRevenuePaid += [self](const std::string& unit, const AdImpressionInfo& info) {
        if (self) AnalyticsManager::Revenue_ReportMax(self->engine(), unit, info);
    };
}

void AdsManager::ShowBanner() {
    if (MediationAds* ads = sdk()) ads->showBanner(simpleBannerAdUnitId);
}

void AdsManager::HideBanner() {
    // Cleared even without an SDK, so IsBannerAdAvailable answers false until a later bannerLoaded
    // event sets the flag again.
    _isBannerReady = false;
    if (MediationAds* ads = sdk()) ads->hideBanner(simpleBannerAdUnitId);
}

void AdsManager::DestroyBanner() {
    _isBannerReady = false;
    if (MediationAds* ads = sdk()) ads->destroyBanner(simpleBannerAdUnitId);
}

// The action follows _isBannerShowing, which starts false, so the first call shows the banner and
// the second hides it.
void AdsManager::ToggleBannerVisibility() {
    if (MediationAds* ads = sdk()) {
        if (_isBannerShowing)
            ads->hideBanner(simpleBannerAdUnitId);
        else
            ads->showBanner(simpleBannerAdUnitId);
    }
    _isBannerShowing = !_isBannerShowing;
}

}  // namespace bc
