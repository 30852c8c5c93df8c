/*
 * Simulates the mediation SDK with one slot for each full-screen format and one banner, all driven
 * by the frame clock. A load only stores a due time; frameStart later compares it with the current
 * time and raises the loaded or failed signal according to the format's script. Showing a ready ad
 * hands it to the ad stage, whose callback leads to resolve, where the player's choice becomes a
 * sequence of signals. Log entries are written just before the signals they describe, so the log
 * keeps its order even when a handler calls back in.
 */
#include "platform/sdk/mediation_ads_sandbox.h"

#include "platform/engine/time.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/event_log.h"

namespace bc {

namespace {

// These codes travel only in the error objects handed to handlers; the log entries carry the
// message alone.
constexpr int kNoFillCode = 204;
constexpr int kDisplayFailedCode = -4205;

}  // namespace

std::string MediationAdError::toString() const {
    return "code " + std::to_string(code) + ": " + message;
}

MediationAdsSandbox::MediationAdsSandbox(EventLog& log, const Time& time, AdStage& stage)
    : log_(log), time_(time), stage_(stage) {
    // Indexing creates a default script for each format. No other names are added, which is what
    // lets script() refuse unknown ones, and map entries keep their address, so pointers it
    // returned stay valid.
    scripts_["interstitial"];
    scripts_["rewarded"];
    scripts_["banner"];
}

AdFormatScript* MediationAdsSandbox::script(const std::string& format) {
    auto it = scripts_.find(format);
    return it == scripts_.end() ? nullptr : &it->second;
}

// A null format leaves the argument out, for calls that concern the whole SDK or the banner.
void MediationAdsSandbox::record(const char* call, const char* format) {
    if (format)
        log_.record(kSdk, call, {arg("format", format)});
    else
        log_.record(kSdk, call);
}

// Revenue is the same fixed amount for every format. The ad unit goes into this object for the
// handlers and is not logged.
AdImpressionInfo MediationAdsSandbox::info(const char* format, const std::string& adUnit) const {
    AdImpressionInfo i;
    i.revenue = kRevenuePerImpression;
    i.networkName = kNetworkName;
    i.adUnitIdentifier = adUnit;
    i.adFormat = format;
    i.revenuePrecision = "exact";
    return i;
}

void MediationAdsSandbox::setSdkKey(const std::string& key) {
    // The key is a secret of the build: only its length is recorded.
    log_.record(kSdk, "set_sdk_key", {arg("length", static_cast<int>(key.size()))});
}

void MediationAdsSandbox::initializeSdk() {
    record("initialize", nullptr);
    // Once started, the SDK stays started: a second call raises no second event.
    if (initializing_ || initialized_) return;
    initializing_ = true;
    // The signal comes from frameStart, not from this call: a start at 10.0 s is due at 10.5 s and
    // is announced in the first frame at or after that.
    initDue_ = time_.unscaledTimeExact() + kInitializeSeconds;
}

// A load during Loading or Showing is logged but otherwise ignored, so the running load keeps its
// unit and due time. From Ready it starts over, and the ad stops being ready until the new load
// finishes.
void MediationAdsSandbox::load(FullScreen& ad, const std::string& adUnit) {
    record("load", ad.format);
    if (ad.state == State::Loading || ad.state == State::Showing) return;
    ad.state = State::Loading;
    ad.unit = adUnit;
    // The latency is read now, but fill and error message only when the load finishes, so a script
    // change in between affects the outcome and not the time.
    ad.due = time_.unscaledTimeExact() + scripts_[ad.format].latency;
}

// The state is set before the signal is raised, so a handler already sees the ad as ready, or may
// start another load straight after a failure.
void MediationAdsSandbox::finishLoad(FullScreen& ad) {
    const AdFormatScript& s = scripts_[ad.format];
    const bool interstitial = &ad == &interstitial_;
    if (!s.fill) {
        ad.state = State::Empty;
        log_.record(kSdk, "load_failed", {arg("format", ad.format), arg("message", s.loadError)});
        const MediationAdError error{kNoFillCode, s.loadError};
        if (interstitial)
            events.interstitialLoadFailed.raise(ad.unit, error);
        else
            events.rewardedLoadFailed.raise(ad.unit, error);
        return;
    }
    ad.state = State::Ready;
    record("loaded", ad.format);
    if (interstitial)
        events.interstitialLoaded.raise(ad.unit, info(ad.format, ad.unit));
    else
        events.rewardedLoaded.raise(ad.unit, info(ad.format, ad.unit));
}

// The unit is ignored because there is a single interstitial slot, whichever unit filled it.
bool MediationAdsSandbox::isInterstitialReady(const std::string& /*adUnit*/) const {
    return interstitial_.state == State::Ready;
}

bool MediationAdsSandbox::isRewardedAdReady(const std::string& /*adUnit*/) const {
    return rewarded_.state == State::Ready;
}

void MediationAdsSandbox::loadInterstitial(const std::string& adUnit) {
    load(interstitial_, adUnit);
}

void MediationAdsSandbox::loadRewardedAd(const std::string& adUnit) {
    load(rewarded_, adUnit);
}

void MediationAdsSandbox::showInterstitial(const std::string& adUnit) {
    show(interstitial_, adUnit);
}

void MediationAdsSandbox::showRewardedAd(const std::string& adUnit) {
    show(rewarded_, adUnit);
}

// Refusals are reported through the display-failed signal before this call returns; an accepted ad
// is reported later by resolve.
void MediationAdsSandbox::show(FullScreen& ad, const std::string& adUnit) {
    record("show", ad.format);
    const bool interstitial = &ad == &interstitial_;
    auto displayFailed = [&](const std::string& why) {
        log_.record(kSdk, "display_failed", {arg("format", ad.format), arg("message", why)});
        const MediationAdError error{kDisplayFailedCode, why};
        if (interstitial)
            events.interstitialDisplayFailed.raise(adUnit, error, info(ad.format, adUnit));
        else
            events.rewardedDisplayFailed.raise(adUnit, error, info(ad.format, adUnit));
    };
    if (ad.state != State::Ready) return displayFailed("ad not ready");
    // The ad is used up before display is attempted, so a scripted failure or a busy stage also
    // requires a new load.
    ad.state = State::Empty;
    if (scripts_[ad.format].failDisplay) return displayFailed("display failed");
    // The callback keeps this and a reference to the slot, so the sandbox must still exist when
    // the stage reports the choice. The third argument is true only for the rewarded slot.
    if (!stage_.present(kSdk, ad.format, !interstitial,
                        [this, &ad](AdChoice choice) { resolve(ad, choice); })) {
        return displayFailed("another ad is showing");
    }
    ad.state = State::Showing;
    ad.unit = adUnit;
}

// Emptying the slot first lets a handler request the next ad from inside these signals; load would
// ignore it while the state was Showing. Choosing Fail raises only the display failure, with no
// revenue and no hidden signal.
void MediationAdsSandbox::resolve(FullScreen& ad, AdChoice choice) {
    ad.state = State::Empty;
    const bool interstitial = &ad == &interstitial_;
    const AdImpressionInfo i = info(ad.format, ad.unit);
    log_.record(kSdk, "player_choice",
                {arg("format", ad.format), arg("choice", AdStage::choiceName(choice))});
    if (choice == AdChoice::Fail) {
        log_.record(kSdk, "display_failed",
                    {arg("format", ad.format), arg("message", "display failed")});
        const MediationAdError error{kDisplayFailedCode, "display failed"};
        if (interstitial)
            events.interstitialDisplayFailed.raise(ad.unit, error, i);
        else
            events.rewardedDisplayFailed.raise(ad.unit, error, i);
        return;
    }
    log_.record(kSdk, "revenue_paid", {arg("format", ad.format), arg("revenue", i.revenue)});
    if (interstitial) {
        events.interstitialRevenuePaid.raise(ad.unit, i);
        record("hidden", ad.format);
        events.interstitialHidden.raise(ad.unit, i);
        return;
    }
    record("displayed", ad.format);
    events.rewardedDisplayed.raise(ad.unit, i);
    events.rewardedRevenuePaid.raise(ad.unit, i);
    // Closing early skips only the reward: the ad has still been displayed, paid for and hidden.
    // The reward comes before hidden, so it is known by the time the ad is gone.
    if (choice == AdChoice::Finish) {
        record("reward_received", ad.format);
        events.rewardedReceivedReward.raise(ad.unit, MediationReward{"coins", 1}, i);
    }
    record("hidden", ad.format);
    events.rewardedHidden.raise(ad.unit, i);
}

void MediationAdsSandbox::createBanner(const std::string& adUnit,
                                       MediationBannerPosition position) {
    log_.record(
        kSdk, "create_banner",
        {arg("position",
             position == MediationBannerPosition::BottomCenter ? "bottom-center" : "top-center")});
    // Replaces any earlier banner together with its unfinished load and visibility, so the new one
    // stays hidden until showBanner.
    banner_ = Banner{};
    banner_.created = true;
    banner_.loading = true;
    banner_.unit = adUnit;
    banner_.due = time_.unscaledTimeExact() + scripts_["banner"].latency;
}

void MediationAdsSandbox::setBannerBackgroundColor(const std::string& /*adUnit*/, float r, float g,
                                                   float b, float a) {
    log_.record(kSdk, "set_banner_background",
                {arg("r", static_cast<double>(r)), arg("g", static_cast<double>(g)),
                 arg("b", static_cast<double>(b)), arg("a", static_cast<double>(a))});
}

void MediationAdsSandbox::showBanner(const std::string& /*adUnit*/) {
    record("show_banner", nullptr);
    // Visibility does not depend on loading, so showing may come before the load finishes; without
    // a created banner the call is only logged.
    if (banner_.created) banner_.visible = true;
}

void MediationAdsSandbox::hideBanner(const std::string& /*adUnit*/) {
    record("hide_banner", nullptr);
    banner_.visible = false;
}

void MediationAdsSandbox::destroyBanner(const std::string& /*adUnit*/) {
    record("destroy_banner", nullptr);
    // The reset also clears the loading flag, so a pending load raises no signal after this.
    banner_ = Banner{};
}

void MediationAdsSandbox::frameStart() {
    const double now = time_.unscaledTimeExact();
    if (initializing_ && now >= initDue_) {
        // Both flags change before the signal, so a handler that asks initialized() gets true and
        // the signal is raised once.
        initializing_ = false;
        initialized_ = true;
        record("initialized", nullptr);
        events.sdkInitialized.raise();
    }
    for (FullScreen* ad : {&interstitial_, &rewarded_}) {
        if (ad->state == State::Loading && now >= ad->due) finishLoad(*ad);
    }
    // Clearing the loading flag makes the outcome a single event. After a failed load the banner
    // still exists but stays unloaded until createBanner is called again.
    if (banner_.created && banner_.loading && now >= banner_.due) {
        banner_.loading = false;
        const AdFormatScript& s = scripts_["banner"];
        if (!s.fill) {
            log_.record(kSdk, "load_failed",
                        {arg("format", "banner"), arg("message", s.loadError)});
            events.bannerLoadFailed.raise(banner_.unit, MediationAdError{kNoFillCode, s.loadError});
            return;
        }
        banner_.loaded = true;
        record("loaded", "banner");
        const AdImpressionInfo i = info("banner", banner_.unit);
        events.bannerLoaded.raise(banner_.unit, i);
        log_.record(kSdk, "revenue_paid", {arg("format", "banner"), arg("revenue", i.revenue)});
        events.bannerRevenuePaid.raise(banner_.unit, i);
    }
}

}  // namespace bc
