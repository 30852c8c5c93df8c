/*
 * Turns the level index into a base reward, pays it as the panel starts and lets the player leave
 * or multiply it through a video. Awake must run first, since it stores the index that Start turns
 * into cashval; the band labels and the multiplied payout both build on cashval. Two flags guard
 * the flow: Hasdone closes the choice between next and the video, and videoGranted_ separately
 * limits the payout. The panel switch, the ad and the payout run as delayed calls, so they look at
 * the scene as it is when they fire.
 */
#include "level/debug_transform.h"

#include <string>

#include "audio/haptics_controller.h"
#include "data/controller.h"
#include "data/reference_manager.h"
#include "level/balance_payment.h"
#include "level/game_play_manager.h"
#include "level/stored_level_index.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "services/analytics_manager.h"

namespace bc {
namespace {

constexpr const char* kWho = "debugTransform";
constexpr const char* kVideoPlacement = "2xRewardBtn";
constexpr const char* kScreenEvent = "WinPanel";
constexpr const char* kNoThanksEvent = "NoThanksBtn";

// Takes 64 bits so that a band label can show the full product of multiplier and cashval, even
// where it would not fit an int.
void setText(const Ref<Text>& label, int64_t amount) {
    if (label) label->text = std::to_string(amount);
}

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// The base reward of the level at `levelIndex`; a table without that entry pays nothing.
int levelReward(Log& log, int levelIndex) {
    if (!Controller::Instance) {
        log.error(str(kWho, ": no profile to read the level table from; the reward is 0"));
        return 0;
    }
    const auto& levels = Controller::Instance->levelData.Levels;
    // The range test must come before the cast below, which would turn a negative index into a
    // huge one. With 10 entries, index 9 is the last to pass and index 10 yields 0.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levels.size())) {
        log.error(str(kWho, ": the level table has no entry for level index ", levelIndex,
                      "; the reward is 0"));
        return 0;
    }
    return levels[static_cast<size_t>(levelIndex)].Reward;
}

// Shared by the next and restart buttons, so both are reported under the same event name.
void sendButtonEvent() {
    if (!AnalyticsManager::instance) return;
    AnalyticsManager::instance->FB_CustomBtnEvent(kNoThanksEvent);
    AnalyticsManager::instance->GA_CustomBtnEvent(kNoThanksEvent);
}

}  // namespace

void debugTransform::Awake() {
    // Read once, when the panel first opens: the counters move on only after it has gone.
    levelIndex_ = storedLevelIndex(log(), kWho);
    // The needle's animation names the bands as it enters them.
    if (auto* needle = getComponent<Animator>()) {
        // Without an animator no band event arrives and AnotherCashText keeps the base amount, but
        // the payout still works because it does not depend on these handlers.
        needle->addEventHandler("_2x", *this, [this](const AnimationEvent&) { _2x(); });
        needle->addEventHandler("_3x", *this, [this](const AnimationEvent&) { _3x(); });
        needle->addEventHandler("_4x", *this, [this](const AnimationEvent&) { _4x(); });
        needle->addEventHandler("_5x", *this, [this](const AnimationEvent&) { _5x(); });
    }
}

void debugTransform::Start() {
    Hasdone = false;
    setActive(Nothanks, false);
    // Real time: the button comes back even while a video holds the game.
    Ref<GameObject> nothanks = Nothanks;
    // The lambda carries its own copy of the reference and so reads no member of this component
    // when it fires.
    engine()
        .tweens()
        .delayedCall(kNothanksDelay, [nothanks] { setActive(nothanks, true); })
        .link(*this);

    const bool rewardedParcel =
        ReferenceManager::instance && ReferenceManager::instance->includeRewardedOnParcel;
    // The sum is formed in 64 bits and goes through saturatedCash before it is stored as an int. A
    // level reward of 300 with the parcel bonus gives 800; a level without a table entry still
    // gives 500.
    cashval = saturatedCash(static_cast<int64_t>(levelReward(log(), levelIndex_)) +
                            (rewardedParcel ? kRewardedParcelBonus : 0));
    setText(ActualCashText, cashval);
    // Paying here means that leaving without a video needs no payout step of its own.
    if (Controller::Instance) payIntoBalance(*Controller::Instance, cashval);

    // The three labels start at the same amount. Later showBand rewrites AnotherCashText and
    // payMultipliedReward rewrites CashText, while ActualCashText keeps the base.
    setText(CashText, cashval);
    setText(AnotherCashText, cashval);

    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->FB_CustomScreenEvent(kScreenEvent);
        AnalyticsManager::instance->GA_CustomScreenEvent(kScreenEvent);
    }
}

// ---- bands

void debugTransform::showBand(int multiplier) {
    // A preview only: no money moves and cashval stays unchanged, so each band multiplies the same
    // base. With a cashval of 250 the 3x band shows 750.
    setText(AnotherCashText, static_cast<int64_t>(multiplier) * cashval);
    HapticsController::Vibrate(engine(), kBandPulse);
}

void debugTransform::_2x() {
    showBand(2);
}
void debugTransform::_3x() {
    showBand(3);
}
void debugTransform::_4x() {
    showBand(4);
}
void debugTransform::_5x() {
    showBand(5);
}

RewardMeterBand debugTransform::bandUnderNeedle() const {
    return rewardMeterBand(transform().localRotation().z);
}

// ---- buttons

void debugTransform::switchToProgressionLater() {
    engine()
        .tweens()
        .delayedCall(kPanelSwitchDelay,
                     [this] {
                         // Looked up when the delay ends, not when the button is pressed. A
                         // missing win panel costs only a warning and does not keep the
                         // progression panel from opening.
                         if (GamePlayManager::Instance && GamePlayManager::Instance->WinPanel) {
                             GamePlayManager::Instance->WinPanel->setActive(false);
                         } else {
                             log().warn(str(kWho,
                                            ": no level flow manager with a win panel "
                                            "to hide"));
                         }
                         if (ProgresssionPanel) {
                             ProgresssionPanel->setActive(true);
                         } else {
                             log().error(str(kWho, ": no progression panel to continue to"));
                         }
                     })
        .link(*this);
}

void debugTransform::ClickOnNextBtn() {
    // The flag is shared with WatchAd, so whichever of the two buttons comes first shuts out the
    // other as well as its own repeat.
    if (Hasdone) return;
    setActive(CashPrefab_Next, true);
    switchToProgressionLater();
    Hasdone = true;
    sendButtonEvent();
    // Index 0, the first level, schedules no ad. For later levels the ad is due 2.0 s after the
    // click, 0.2 s after the panel switch.
    if (levelIndex_ != 0) {
        Ref<GameObject> ad = LevelCompleteAd;
        engine()
            .tweens()
            .delayedCall(kLevelCompleteAdDelay, [ad] { setActive(ad, true); })
            .link(*this);
    }
}

void debugTransform::WatchAd() {
    if (Hasdone) return;
    if (Controller::Instance) {
        Ref<debugTransform> self(this);
        // The broker keeps this callback after the scene is gone, hence the weak handle.
        Controller::Instance->RewardedVideo(
            [self](bool watched) {
                if (watched && self) self->grantVideoReward();
            },
            kVideoPlacement);
    } else {
        log().error(str(kWho, ": no profile to request the multiplier video from"));
    }
    // Set without waiting for the video's result, and also when there was no profile to ask, so
    // this panel requests at most one video.
    Hasdone = true;
    // The panel moves on whatever the video's outcome.
    switchToProgressionLater();
}

void debugTransform::grantVideoReward() {
    // The broker repeats its stored callback on every later completion; one video, one payout.
    if (videoGranted_) return;
    // Set before the delayed call is queued, so a repeated callback during the 0.5 s wait already
    // finds it.
    videoGranted_ = true;
    engine()
        .tweens()
        .delayedCall(kVideoRewardDelay,
                     [this] {
                         Hasdone = true;
                         setActive(CashPrefab_Next, true);
                         payMultipliedReward();
                     })
        .link(*this);
}

void debugTransform::payMultipliedReward() {
    const RewardMeterBand band = bandUnderNeedle();
    const int multiplier = rewardMultiplier(band);
    if (multiplier == 0) return;  // off the meter: the base reward stays the only payout
    const int64_t amount = static_cast<int64_t>(multiplier) * cashval;
    // Only the stored and displayed total is saturated; the balance helper receives the full
    // 64-bit amount. Four times 1,000,000,000 would not fit an int, but it does fit amount.
    totalcashAdd = saturatedCash(amount);
    setText(CashText, totalcashAdd);
    if (!Controller::Instance) {
        log().error(str(kWho, ": no profile to pay the multiplied reward into"));
        return;
    }
    Controller& profile = *Controller::Instance;
    // With a cashval of 100, the 3x band pays in 300 on top of the 100 from Start, 400 in total;
    // the 4x band takes 100 back and pays in 400, which also makes 400.
    if (band == RewardMeterBand::Quadruple) {
        // The 4x band takes the base reward back before paying four times it.
        payIntoBalance(profile, -static_cast<int64_t>(cashval));
    }
    payIntoBalance(profile, amount);
}

void debugTransform::ClickOnRestartBtn() {
    if (GamePlayManager::Instance) {
        GamePlayManager::Instance->OnRestartBtnClick();
    } else {
        log().error(str(kWho, ": no level flow manager to restart the level with"));
    }
    sendButtonEvent();
}

}  // namespace bc
