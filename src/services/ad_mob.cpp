/*
 * Loads, shows and reports on ads from the primary ad network: full-screen ads in four formats and
 * a banner. Once the SDK has initialised, the first ads are requested; a loaded full-screen ad
 * goes into its format's field and gets callbacks that log, report revenue and, for some formats,
 * fetch a successor on closing. The flag isInterstialAdPresent keeps a return to the app from
 * triggering an app-open ad straight after another ad. Without the SDK service, requests do
 * nothing beyond logging. Callbacks hold a Ref to the component and test it, because they may
 * arrive after it is gone.
 */
#include "services/ad_mob.h"

#include "data/controller.h"
#include "data/global_constant.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scenes.h"
#include "platform/sdk/device_clock.h"
#include "platform/sdk/toast.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"

namespace bc {

namespace {

// The developer log's texts of one full-screen format.
struct FormatTexts {
    const char* request;
    const char* loaded;
    const char* loadError;  // followed by the message
    const char* noAd;
    const char* opened;
    const char* closed;
    const char* impression;
    const char* click;
    const char* showError;   // followed by the message
    const char* paidFormat;  // the analytics ad type
};

// The tables are static, so a returned reference stays valid for the whole run; subscribe() relies
// on this when its callbacks capture one and fire long after it has returned.
const FormatTexts& texts(PrimaryAdFormat format) {
    static const FormatTexts kInterstitial{"Requesting Interstitial ad.",
                                           "Interstitial ad loaded.",
                                           "Interstitial ad failed to load with error: ",
                                           "Interstitial ad failed to load.",
                                           "Interstitial ad opening.",
                                           "Interstitial ad closed.",
                                           "Interstitial ad recorded an impression.",
                                           "Interstitial ad recorded a click.",
                                           "Interstitial ad failed to show with error: ",
                                           "Interstitial"};
    static const FormatTexts kRewarded{"Requesting Rewarded ad.",
                                       "Rewarded ad loaded.",
                                       "Rewarded ad failed to load with error: ",
                                       "Rewarded ad failed to load.",
                                       "Rewarded ad opening.",
                                       "Rewarded ad closed.",
                                       "Rewarded ad recorded an impression.",
                                       "Rewarded ad recorded a click.",
                                       "Rewarded ad failed to show with error: ",
                                       "Rewarded"};
    static const FormatTexts kRewardedInterstitial{
        "Requesting Rewarded Interstitial ad.",
        "Rewarded interstitial ad loaded.",
        "Rewarded interstitial ad failed to load with error: ",
        "Rewarded interstitial ad failed to load.",
        "Rewarded interstitial ad opening.",
        "Rewarded interstitial ad closed.",
        "Rewarded interstitial ad recorded an impression.",
        "Rewarded interstitial ad recorded a click.",
        "Rewarded interstitial ad failed to show with error: ",
        "rewardedInterstitial"};
    static const FormatTexts kAppOpen{"Requesting App Open ad.",
                                      "App Open ad loaded. Please background the app and return.",
                                      "App open ad failed to load with error: ",
                                      "App open ad failed to load.",
                                      "App open ad opened.",
                                      "App open ad closed.",
                                      "App open ad recorded an impression.",
                                      "App open ad recorded a click.",
                                      "App open ad failed to show with error: ",
                                      "AppOpen"};
    switch (format) {
        case PrimaryAdFormat::Interstitial:
            return kInterstitial;
        case PrimaryAdFormat::Rewarded:
            return kRewarded;
        case PrimaryAdFormat::RewardedInterstitial:
            return kRewardedInterstitial;
        case PrimaryAdFormat::AppOpen:
            break;
    }
    return kAppOpen;
}

// std::to_string prints six decimals, so the trailing zeros go first and then a bare point: 10 is
// printed as 10.000000 and ends as 10, while 2.5 ends as 2.5. The point stops the loop, so zeros
// of the whole part survive.
std::string amountText(double amount) {
    std::string s = std::to_string(amount);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// ---- start-up

void AdMob::Awake() {
    keepFirst(Instance, *this);
    // The object outlives scene changes, and with it the loaded ads and the pending callbacks that
    // refer to it.
    engine().dontDestroyOnLoad(gameObject());
}

void AdMob::Start() {
    PrimaryAds* ads = sdk();
    if (!ads) {
        log().info("AdMob: no primary ad network SDK; no ads from it");
        return;
    }
    ads->setIosAppPauseOnBackground(true);
    PrimaryRequestConfiguration configuration;
    configuration.testDeviceIds = {std::string(kSimulatorDevice), testDeviceId};
    ads->setRequestConfiguration(configuration);
    const Ref<AdMob> self(this);
    ads->initialize([self] {
        if (self) self->onInitialized();
    });
}

void AdMob::onInitialized() {
    log().info("Initialization complete.");
    const Ref<AdMob> self(this);
    // Hands the work to the main thread, as the SDK's callback need not arrive there. self is
    // tested again because the queued work may run after this component is gone.
    sdk()->runOnMainThread([self] {
        if (!self) return;
        self->RequestAndLoadAppOpenAd();
        self->RequestAndLoadInterstitialAd();
        self->RequestAndLoadRewardedAd();
        // The delay gives the app-open request time to finish. If no ad has arrived by then,
        // ShowAppOpenAd() does nothing and the next chance is a return to the app.
        self->invoke("ShowAppOpenAd", kAppOpenDelayAfterStart, [self] {
            if (self) self->ShowAppOpenAd();
        });
    });
}

// ---- helpers

PrimaryAds* AdMob::sdk() const {
    return engine().service<PrimaryAds>();
}

PrimaryAdRequest AdMob::request() const {
    PrimaryAdRequest r;
    r.keywords = {targetingKeyword};
    return r;
}

void AdMob::raise(const std::vector<std::function<void()>>& list) {
    // Iterates over a copy so that a handler may add or remove entries without upsetting the loop;
    // a handler removed during a round is still called in that round.
    const auto copy = list;
    for (const auto& f : copy)
        if (f) f();
}

void AdMob::reportOther(std::string_view text) {
    if (!AnalyticsManager::instance) return;
    AnalyticsManager::instance->FB_CustomOtherEvent(text);
    AnalyticsManager::instance->GA_CustomOtherEvent(text);
}

void AdMob::reportPaid(const AdValue& value, std::string_view format) {
    if (AnalyticsManager::instance) AnalyticsManager::instance->Revenue_ReportAdmob(value, format);
}

// Installs the callbacks on a freshly loaded ad. They belong to that one ad, so each later load
// has to come through here again. The format picks both the log texts and what happens on closing.
void AdMob::subscribe(PrimaryFullScreenAd& ad, PrimaryAdFormat format) {
    const Ref<AdMob> self(this);
    const FormatTexts& t = texts(format);
    ad.OnAdFullScreenContentOpened = [self, &t] {
        if (!self) return;
        self->log().info(t.opened);
        self->raise(self->OnAdOpeningEvent);
    };
    ad.OnAdFullScreenContentClosed = [self, &t, format] {
        if (!self) return;
        self->log().info(t.closed);
        switch (format) {
            case PrimaryAdFormat::Interstitial:
                self->RequestAndLoadInterstitialAd();
                break;
            case PrimaryAdFormat::Rewarded: {
                // Pays only a video watched to its reward: an early close completes with false.
                const bool earned = self->rewardedEarned_;
                // Cleared before ActionVideo(), so that a new video started from within it does
                // not have its own flag wiped on return.
                self->rewardedEarned_ = false;
                if (Controller::Instance) Controller::Instance->ActionVideo(earned);
                // ActionVideo() runs game code that may destroy this component, hence the second
                // test of self, repeated before the closed event.
                if (self) self->RequestAndLoadRewardedAd();
                break;
            }
            case PrimaryAdFormat::RewardedInterstitial:
                break;
            case PrimaryAdFormat::AppOpen:
                // Brings back the banner that ShowAppOpenAd() hid.
                if (AdsManager::Insatance) AdsManager::Insatance->ShowBanner();
                break;
        }
        if (self) self->raise(self->OnAdClosedEvent);
    };
    ad.OnAdImpressionRecorded = [self, &t] {
        if (self) self->log().info(t.impression);
    };
    ad.OnAdClicked = [self, &t] {
        if (self) self->log().info(t.click);
    };
    ad.OnAdFullScreenContentFailed = [self, &t](const std::string& message) {
        if (self) self->log().info(std::string(t.showError) + message);
    };
    ad.OnAdPaid = [self, &t, format](const AdValue& value) {
        if (!self) return;
        if (format == PrimaryAdFormat::AppOpen) {
            self->log().info("App open ad received a paid event. (currency: " + value.currencyCode +
                             ", value: " + std::to_string(value.valueMicros));
        }
        self->reportPaid(value, t.paidFormat);
    };
}

// ---- loading

void AdMob::requestAndLoad(PrimaryAdFormat format, const std::string& adUnit,
                           std::shared_ptr<PrimaryFullScreenAd> AdMob::*slot) {
    PrimaryAds* ads = sdk();
    if (!ads) return;
    PrimaryAdRequest r = request();
    const Ref<AdMob> self(this);
    // slot is a pointer to member naming the field that receives the ad: with
    // &AdMob::interstitialAd, m.*slot means m.interstitialAd. The load finishes later, in the
    // callback, and a failed load leaves the field as it was.
    ads->load(format, adUnit, r,
              [self, format, slot](std::shared_ptr<PrimaryFullScreenAd> ad,
                                   std::optional<std::string> error) {
                  if (!self) return;
                  const FormatTexts& t = texts(format);
                  if (error) {
                      self->log().info(t.loadError + *error);
                      return;
                  }
                  if (!ad) {
                      self->log().info(t.noAd);
                      return;
                  }
                  self->log().info(t.loaded);
                  AdMob& m = *self;
                  // The move leaves the local pointer empty, so the callbacks are attached through
                  // the field that now holds the ad.
                  m.*slot = std::move(ad);
                  m.subscribe(*(m.*slot), format);
                  if (format == PrimaryAdFormat::AppOpen) {
                      const auto* clock = m.engine().service<DeviceClock>();
                      // An ad that loads at time T counts as usable until T + APPOPEN_TIMEOUT.
                      // With no clock the base is 0, but IsAppOpenAdAvailable() refuses every ad
                      // in that case anyway.
                      m.appOpenExpireTime = (clock ? clock->now() : 0) + m.APPOPEN_TIMEOUT;
                  }
              });
}

void AdMob::RequestAndLoadInterstitialAd() {
    log().info(texts(PrimaryAdFormat::Interstitial).request);
    // The held ad is destroyed and its field emptied first, so until the new load succeeds
    // ShowInterstitial() finds nothing to show.
    DestroyInterstitialAd();
    requestAndLoad(PrimaryAdFormat::Interstitial, interstitialID, &AdMob::interstitialAd);
}

void AdMob::RequestAndLoadRewardedAd() {
    log().info(texts(PrimaryAdFormat::Rewarded).request);
    requestAndLoad(PrimaryAdFormat::Rewarded, rewardedID, &AdMob::rewardedAd);
}

void AdMob::RequestAndLoadRewardedInterstitialAd() {
    log().info(texts(PrimaryAdFormat::RewardedInterstitial).request);
    requestAndLoad(PrimaryAdFormat::RewardedInterstitial, rewardedID,
                   &AdMob::rewardedInterstitialAd);
}

void AdMob::RequestAndLoadAppOpenAd() {
    log().info(texts(PrimaryAdFormat::AppOpen).request);
    // With app-open ads switched off the request ends after the log line, and an ad already held
    // is left alone.
    if (!GlobalConstant::IsAppOpen) return;
    DestroyAppOpenAd();
    requestAndLoad(PrimaryAdFormat::AppOpen, appOpenID, &AdMob::appOpenAd);
}

void AdMob::DestroyInterstitialAd() {
    if (!interstitialAd) return;
    interstitialAd->Destroy();
    interstitialAd.reset();
}

void AdMob::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->Destroy();
    appOpenAd.reset();
}

// ---- showing

void AdMob::ShowInterstitial() {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        // Set before Show(), so that the resume following the ad finds it and OnApplicationPause()
        // skips the app-open ad once.
        isInterstialAdPresent = true;
        interstitialAd->Show();
        reportOther("Admob_Inter_Shown");
        return;
    }
    RequestAndLoadInterstitialAd();
    log().info("Interstitial ad is not ready yet.");
    reportOther("Admob_Inter_Failed");
}

void AdMob::ShowRewardedAdmob() {
    if (rewardedAd) {
        // Cleared before showing and set only by the reward callback; the close callback then
        // reads it. A video closed early leaves it false, so ActionVideo() gets false.
        rewardedEarned_ = false;
        const Ref<AdMob> self(this);
        rewardedAd->Show([self](const PrimaryReward& reward) {
            if (!self) return;
            self->isInterstialAdPresent = true;
            self->rewardedEarned_ = true;
            self->log().info("Rewarded ad granted a reward: " + amountText(reward.amount));
        });
        return;
    }
    if (auto* toast = engine().service<Toast>()) toast->show(kNotLoadedToast, ToastDuration::Short);
    RequestAndLoadRewardedAd();
    // Nothing can be shown on either network: the request ends here, so the caller can say so
    // instead of waiting for an ad that never comes.
    if (Controller::Instance) Controller::Instance->ActionVideo(false);
}

void AdMob::ShowRewardedInterstitialAd() {
    if (rewardedInterstitialAd) {
        const Ref<AdMob> self(this);
        rewardedInterstitialAd->Show([self](const PrimaryReward& reward) {
            if (self)
                self->log().info("Rewarded interstitial granded a reward: " +
                                 amountText(reward.amount));
        });
        return;
    }
    if (AdsManager::Insatance) AdsManager::Insatance->ShowRewardedAd();
    log().info("Rewarded interstitial ad is not ready yet.");
}

bool AdMob::IsAppOpenAdAvailable() const {
    if (!appOpenAd || !appOpenAd->CanShowAd()) return false;
    const auto* clock = engine().service<DeviceClock>();
    // Age cannot be judged without a clock, so then no app-open ad is shown. The comparison is
    // strict: at the exact expiry time the ad already counts as too old.
    return clock && clock->now() < appOpenExpireTime;
}

void AdMob::ShowAppOpenAd() {
    if (!GlobalConstant::IsAppOpen) return;
    if (!IsAppOpenAdAvailable()) return;
    appOpenAd->Show();
    if (AdsManager::Insatance) AdsManager::Insatance->HideBanner();
}

// Acts on resume only. A raised flag is used up by one resume: the first return just clears it,
// and the next one tries an app-open ad unless the flag was set again.
void AdMob::OnApplicationPause(bool paused) {
    if (paused) return;
    if (!isInterstialAdPresent) {
        log().info("InsideAppopen");
        ShowAppOpenAd();
    } else {
        isInterstialAdPresent = false;
    }
}

// ---- banner

void AdMob::RequestBannerAd() {
    log().info("Requesting Banner ad.");
    // Only one banner is kept: the old view is destroyed before a new one is made, and without an
    // SDK the field ends up empty.
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
    PrimaryAds* ads = sdk();
    if (!ads) return;
    bannerView = ads->createBanner(bannerID, PrimaryAdSize{320, 50}, PrimaryAdPosition::TopRight);
    if (!bannerView) return;
    // Subscribing comes before LoadAd(), so a result that arrives at once still finds its
    // callbacks.
    subscribeBanner(*bannerView);
    bannerView->LoadAd(request());
}

// OnAdLoadedEvent and OnAdFailedToLoadEvent are raised here for the banner, whereas full-screen
// loads only log. The opening and closed events are shared with the full-screen formats and carry
// no arguments, so a listener cannot tell from them which ad they came from.
void AdMob::subscribeBanner(PrimaryBannerView& banner) {
    const Ref<AdMob> self(this);
    banner.OnBannerAdLoaded = [self] {
        if (!self) return;
        self->log().info("Banner ad loaded.");
        self->raise(self->OnAdLoadedEvent);
    };
    banner.OnBannerAdLoadFailed = [self](const std::string& message) {
        if (!self) return;
        self->log().info("Banner ad failed to load with error: " + message);
        self->raise(self->OnAdFailedToLoadEvent);
    };
    banner.OnAdImpressionRecorded = [self] {
        if (self) self->log().info("Banner ad recorded an impression.");
    };
    banner.OnAdClicked = [self] {
        if (self) self->log().info("Banner ad recorded a click.");
    };
    banner.OnAdFullScreenContentOpened = [self] {
        if (!self) return;
        self->log().info("Banner ad opening.");
        self->raise(self->OnAdOpeningEvent);
    };
    banner.OnAdFullScreenContentClosed = [self] {
        if (!self) return;
        self->log().info("Banner ad closed.");
        self->RequestBannerAd();
        self->raise(self->OnAdClosedEvent);
    };
    banner.OnAdPaid = [self](const AdValue& value) {
        if (!self) return;
        self->log().info("Banner view paid " + std::to_string(value.valueMicros) + " " +
                         value.currencyCode + ".");
        // The report keeps no state of the fan-out, so it is made even without one.
        AnalyticsManager::Revenue_ReportAdmob(self->engine(), value, "Banner");
    };
}

void AdMob::ShowBanner() {
    // A held view is only made visible again; a new one is requested when the field is empty,
    // which is the case after HideBanner().
    if (bannerView) {
        bannerView->Show();
        return;
    }
    RequestBannerAd();
}

void AdMob::HideBanner() {
    if (!bannerView) return;
    bannerView->Hide();
    // Dropping the view means the next ShowBanner() requests a new banner rather than showing this
    // one again.
    bannerView.reset();
}

// ---- tools

void AdMob::OpenAdInspector() {
    log().info("Opening Ad inspector.");
    PrimaryAds* ads = sdk();
    if (!ads) return;
    const Ref<AdMob> self(this);
    ads->openAdInspector([self](std::optional<std::string> error) {
        if (!self) return;
        // Failure comes as a message; an absent one is taken as success.
        if (error)
            self->log().info("Ad inspector failed to open with error: " + *error);
        else
            self->log().info("Ad inspector opened successfully.");
    });
}

void AdMob::LoadUmpScene() {
    engine().scenes().loadScene(kConsentScene);
}

}  // namespace bc
