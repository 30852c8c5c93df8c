/*
 * Simulates the primary ad SDK: the sandbox owns the scripts, queues and due times, while the game
 * owns the ad and banner objects it is given. Load requests wait in queues until frameStart finds
 * them due, then deliver a new ad object or the scripted error. Showing an ad passes it to the ad
 * stage, and the player's choice returns to that object, which calls its own events. These objects
 * reach the sandbox through a weak handle, so they can outlive it and then merely stop logging and
 * reporting.
 */
#include "platform/sdk/primary_ads_sandbox.h"

#include "platform/engine/time.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/event_log.h"

namespace bc {

// The names serve both as log arguments and as keys into the scripts, so they must match the list
// in the sandbox's constructor.
const char* primaryFormatName(PrimaryAdFormat format) {
    switch (format) {
        case PrimaryAdFormat::Interstitial:
            return "interstitial";
        case PrimaryAdFormat::Rewarded:
            return "rewarded";
        case PrimaryAdFormat::RewardedInterstitial:
            return "rewarded-interstitial";
        case PrimaryAdFormat::AppOpen:
            return "app-open";
    }
    return "?";
}

namespace {

using Alive = std::weak_ptr<PrimaryAdsSandbox*>;

// The sandbox holds the shared pointer to its own address, and ads and banners hold weak ones.
// Once the sandbox is destroyed the lock fails and this returns null, which callers must test.
PrimaryAdsSandbox* sandboxOf(const Alive& alive) {
    auto p = alive.lock();
    return p ? *p : nullptr;
}

// Events the game has not set are empty functions, and calling an empty std::function throws.
void call(const std::function<void()>& f) {
    if (f) f();
}

// A one-shot ad: once the stage accepts it, shown_ stays true and any later Show is refused. It
// must be owned by a shared_ptr, because show calls shared_from_this.
class SandboxFullScreenAd : public PrimaryFullScreenAd,
                            public std::enable_shared_from_this<SandboxFullScreenAd> {
public:
    SandboxFullScreenAd(Alive alive, PrimaryAdFormat format)
        : alive_(std::move(alive)), format_(format) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    // Without a reward callback, even a finished rewarded ad logs no earned reward.
    void Show() override { show(nullptr); }
    void Show(std::function<void(const PrimaryReward&)> onUserEarnedReward) override {
        show(std::move(onUserEarnedReward));
    }
    void Destroy() override {
        if (auto* s = sandboxOf(alive_))
            s->log().record(PrimaryAdsSandbox::kSdk, "destroy",
                            {arg("format", primaryFormatName(format_))});
        destroyed_ = true;
    }

private:
    const char* name() const { return primaryFormatName(format_); }

    void failed(PrimaryAdsSandbox& s, const std::string& message) {
        s.log().record(PrimaryAdsSandbox::kSdk, "failed_to_show",
                       {arg("format", name()), arg("message", message)});
        if (OnAdFullScreenContentFailed) OnAdFullScreenContentFailed(message);
    }

    // Each refusal is reported at once through the failed event. A scripted display failure or a
    // busy stage leaves shown_ false, so the same ad may be shown again later.
    void show(std::function<void(const PrimaryReward&)> onReward) {
        PrimaryAdsSandbox* s = sandboxOf(alive_);
        if (!s) return;
        s->log().record(PrimaryAdsSandbox::kSdk, "show", {arg("format", name())});
        // Tested before shown_, so an ad that was both shown and destroyed reports that it was
        // destroyed.
        if (destroyed_) return failed(*s, "The ad has been destroyed.");
        if (shown_) return failed(*s, "The ad has already been shown.");
        if (const AdFormatScript* script = s->script(name()); script && script->failDisplay)
            return failed(*s, "The ad failed to display.");
        const bool rewarded = format_ == PrimaryAdFormat::Rewarded ||
                              format_ == PrimaryAdFormat::RewardedInterstitial;
        // The stage's callback holds this pointer, which keeps the ad alive until the player
        // chooses, even if the game drops its own reference.
        auto self = shared_from_this();
        if (!s->stage().present(PrimaryAdsSandbox::kSdk, name(), rewarded,
                                [self, onReward](AdChoice c) { self->resolve(c, onReward); })) {
            return failed(*s, "Another ad is showing.");
        }
        shown_ = true;
    }

    // Runs when the stage reports the choice. The events follow a fixed order: opened, impression,
    // paid, reward if earned, closed. Fail replaces the whole sequence with the failed event.
    void resolve(AdChoice choice, const std::function<void(const PrimaryReward&)>& onReward) {
        PrimaryAdsSandbox* s = sandboxOf(alive_);
        if (!s) return;
        s->log().record(PrimaryAdsSandbox::kSdk, "player_choice",
                        {arg("format", name()), arg("choice", AdStage::choiceName(choice))});
        if (choice == AdChoice::Fail) return failed(*s, "The ad failed to display.");
        s->log().record(PrimaryAdsSandbox::kSdk, "opened", {arg("format", name())});
        call(OnAdFullScreenContentOpened);
        call(OnAdImpressionRecorded);
        const AdValue value{PrimaryAdsSandbox::kPaidMicros, PrimaryAdsSandbox::kCurrency};
        s->log().record(PrimaryAdsSandbox::kSdk, "paid",
                        {arg("format", name()), arg("micros", value.valueMicros),
                         arg("currency", value.currencyCode)});
        if (OnAdPaid) OnAdPaid(value);
        // The reward needs both a finished ad and a callback; an ad closed early still counts as
        // opened, paid and closed.
        if (choice == AdChoice::Finish && onReward) {
            s->log().record(PrimaryAdsSandbox::kSdk, "earned_reward", {arg("format", name())});
            onReward(PrimaryReward{"coins", 1});
        }
        s->log().record(PrimaryAdsSandbox::kSdk, "closed", {arg("format", name())});
        call(OnAdFullScreenContentClosed);
    }

    Alive alive_;
    PrimaryAdFormat format_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// The banner keeps its own visibility, which the sandbox reads in bannerVisible. It must be owned
// by a shared_ptr, since LoadAd passes on a weak pointer to itself.
class SandboxBannerView : public PrimaryBannerView,
                          public std::enable_shared_from_this<SandboxBannerView> {
public:
    explicit SandboxBannerView(Alive alive) : alive_(std::move(alive)) {}

    void LoadAd(const PrimaryAdRequest& /*request*/) override {
        if (auto* s = sandboxOf(alive_)) {
            s->log().record(PrimaryAdsSandbox::kSdk, "load", {arg("format", "banner")});
            // The weak pointer keeps a pending load from extending the banner's life; if the game
            // releases the banner first, the load is dropped.
            s->scheduleBannerLoad(weak_from_this());
        }
    }
    void Show() override {
        record("show_banner");
        // A destroyed banner stays hidden for good: the call is logged but changes nothing.
        if (!destroyed_) visible = true;
    }
    void Hide() override {
        record("hide_banner");
        visible = false;
    }
    void Destroy() override {
        record("destroy_banner");
        destroyed_ = true;
        visible = false;
    }

    // Called by frameStart when the load is due. A banner destroyed in the meantime ends here with
    // no log entry and no event.
    void finishLoad(const AdFormatScript& script) {
        PrimaryAdsSandbox* s = sandboxOf(alive_);
        if (!s || destroyed_) return;
        if (!script.fill) {
            s->log().record(PrimaryAdsSandbox::kSdk, "load_failed",
                            {arg("format", "banner"), arg("message", script.loadError)});
            if (OnBannerAdLoadFailed) OnBannerAdLoadFailed(script.loadError);
            return;
        }
        visible = true;  // a loaded banner view shows itself
        s->log().record(PrimaryAdsSandbox::kSdk, "loaded", {arg("format", "banner")});
        call(OnBannerAdLoaded);
        call(OnAdImpressionRecorded);
        // A banner is paid as soon as it loads, without any choice by the player.
        const AdValue value{PrimaryAdsSandbox::kPaidMicros, PrimaryAdsSandbox::kCurrency};
        s->log().record(PrimaryAdsSandbox::kSdk, "paid",
                        {arg("format", "banner"), arg("micros", value.valueMicros),
                         arg("currency", value.currencyCode)});
        if (OnAdPaid) OnAdPaid(value);
    }

    bool visible = false;

private:
    void record(const char* callName) {
        if (auto* s = sandboxOf(alive_)) s->log().record(PrimaryAdsSandbox::kSdk, callName);
    }

    Alive alive_;
    bool destroyed_ = false;
};

}  // namespace

// The handle wraps the address of this object, so the sandbox must stay where it was built. The
// loop creates one default script per format, and script() returns null for other names.
PrimaryAdsSandbox::PrimaryAdsSandbox(EventLog& log, const Time& time, AdStage& stage)
    : log_(log), time_(time), stage_(stage), alive_(std::make_shared<PrimaryAdsSandbox*>(this)) {
    for (const char* f :
         {"interstitial", "rewarded", "rewarded-interstitial", "app-open", "banner"}) {
        scripts_[f];
    }
}

PrimaryAdsSandbox::~PrimaryAdsSandbox() = default;

AdFormatScript* PrimaryAdsSandbox::script(const std::string& format) {
    auto it = scripts_.find(format);
    return it == scripts_.end() ? nullptr : &it->second;
}

double PrimaryAdsSandbox::now() const {
    return time_.unscaledTimeExact();
}

bool PrimaryAdsSandbox::bannerVisible() const {
    for (const auto& b : banners_) {
        // Banners the game has released fail to lock and are skipped. The cast is valid because
        // createBanner puts only SandboxBannerView objects in this list.
        if (auto banner = b.lock(); banner && static_cast<SandboxBannerView&>(*banner).visible)
            return true;
    }
    return false;
}

void PrimaryAdsSandbox::setIosAppPauseOnBackground(bool pause) {
    log_.record(kSdk, "set_ios_app_pause_on_background", {arg("pause", pause)});
}

void PrimaryAdsSandbox::setRequestConfiguration(const PrimaryRequestConfiguration& c) {
    // The identifiers themselves are settings of the build and stay out of the log.
    log_.record(kSdk, "set_request_configuration",
                {arg("child_directed", c.childDirectedTreatment
                                           ? (*c.childDirectedTreatment ? "true" : "false")
                                           : "unspecified"),
                 arg("test_devices", static_cast<int>(c.testDeviceIds.size()))});
}

void PrimaryAdsSandbox::initialize(std::function<void()> onComplete) {
    log_.record(kSdk, "initialize");
    initCallbacks_.push_back(std::move(onComplete));
    // A negative due time means no start-up is pending. Calls made at 1.0 s and 1.2 s share the
    // first deadline, 1.0 plus kInitializeSeconds, and both callbacks run then.
    if (initDue_ < 0) initDue_ = now() + kInitializeSeconds;
}

// The action must not be empty, because frameStart calls it without a test.
void PrimaryAdsSandbox::runOnMainThread(std::function<void()> action) {
    mainThread_.push_back(std::move(action));
}

// Several loads of one format may be pending together; each has its own due time and callback and
// yields its own ad object. Only the number of keywords is logged.
void PrimaryAdsSandbox::load(PrimaryAdFormat format, const std::string& /*adUnit*/,
                             const PrimaryAdRequest& request, LoadCallback callback) {
    std::vector<EventArgument> args{arg("format", primaryFormatName(format)),
                                    arg("keywords", static_cast<int>(request.keywords.size()))};
    if (format == PrimaryAdFormat::AppOpen)
        args.push_back(arg("orientation", request.portrait ? "portrait" : "landscape"));
    log_.record(kSdk, "load", std::move(args));
    // Latency is fixed at the request, while fill and the error message are read on delivery, so a
    // script changed in between can still turn the load into a failure.
    loads_.push_back(
        {format, now() + scripts_[primaryFormatName(format)].latency, std::move(callback)});
}

std::shared_ptr<PrimaryBannerView> PrimaryAdsSandbox::createBanner(const std::string& /*adUnit*/,
                                                                   PrimaryAdSize size,
                                                                   PrimaryAdPosition position) {
    log_.record(
        kSdk, "create_banner",
        {arg("width", size.width), arg("height", size.height),
         arg("position", position == PrimaryAdPosition::TopRight ? "top-right" : "bottom")});
    // The caller receives the only owning pointer, as the sandbox stores a weak one. Nothing loads
    // until the game calls LoadAd.
    auto banner = std::make_shared<SandboxBannerView>(alive_);
    banners_.push_back(banner);
    return banner;
}

void PrimaryAdsSandbox::scheduleBannerLoad(std::weak_ptr<PrimaryBannerView> banner) {
    bannerLoads_.push_back({std::move(banner), now() + scripts_["banner"].latency});
}

// The callback runs before this call returns, with an empty value for success or a message when
// inspectorFails is set.
void PrimaryAdsSandbox::openAdInspector(std::function<void(std::optional<std::string>)> done) {
    log_.record(kSdk, "open_ad_inspector");
    if (!done) return;
    if (inspectorFails)
        done(std::string("Ad inspector is not available in the sandbox."));
    else
        done(std::nullopt);
}

// Main-thread actions run first, then start-up callbacks, full-screen loads and banner loads. All
// are compared with the single time read at the top, so slow callbacks do not make further entries
// due in this frame.
void PrimaryAdsSandbox::frameStart() {
    const double t = now();
    if (!mainThread_.empty()) {
        // The queue is emptied before anything runs, so an action that queues another leaves it
        // for the next frame instead of changing the list being walked.
        auto actions = std::move(mainThread_);
        mainThread_.clear();
        for (auto& a : actions) a();
    }
    if (initDue_ >= 0 && t >= initDue_) {
        // Reset before the callbacks, so one that calls initialize again starts a fresh wait with
        // its own callback list.
        initDue_ = -1;
        log_.record(kSdk, "initialized");
        auto callbacks = std::move(initCallbacks_);
        initCallbacks_.clear();
        for (auto& c : callbacks)
            if (c) c();
    }
    // Due loads are moved out before any callback runs, because a callback may call load and
    // change loads_; such a new request waits for a later frame even with zero latency. At t =
    // 5.0, loads due at 4.9 and 5.0 are delivered in request order and one due at 5.2 stays.
    std::vector<PendingLoad> due;
    for (auto it = loads_.begin(); it != loads_.end();) {
        if (t >= it->due) {
            due.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& l : due) {
        const char* name = primaryFormatName(l.format);
        const AdFormatScript& s = scripts_[name];
        if (!s.fill) {
            log_.record(kSdk, "load_failed", {arg("format", name), arg("message", s.loadError)});
            if (l.callback) l.callback(nullptr, s.loadError);
            continue;
        }
        log_.record(kSdk, "loaded", {arg("format", name)});
        auto ad = std::make_shared<SandboxFullScreenAd>(alive_, l.format);
        // The sandbox keeps no reference to the ad, so it is destroyed after this step unless the
        // callback stores it.
        if (l.callback) l.callback(ad, std::nullopt);
    }
    std::vector<PendingBanner> bannersDue;
    for (auto it = bannerLoads_.begin(); it != bannerLoads_.end();) {
        if (t >= it->due) {
            bannersDue.push_back(*it);
            it = bannerLoads_.erase(it);
        } else {
            ++it;
        }
    }
    // Collected first for the same reason: a banner event may call LoadAd, which appends to
    // bannerLoads_.
    for (auto& b : bannersDue) {
        if (auto banner = b.banner.lock())
            static_cast<SandboxBannerView&>(*banner).finishLoad(scripts_["banner"]);
    }
}

}  // namespace bc
