#include "level/progression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "audio/sound_controller.h"
#include "data/controller.h"
#include "data/player_skin_controller.h"
#include "level/game_play_manager.h"
#include "level/progression_later_hooks.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/analytics_manager.h"

namespace bc {
namespace {

constexpr const char* kWho = "Progression";
constexpr const char* kClaimPlacement = "GunProgressionRewardClaim";
constexpr const char* kScreenEvent = "ProgressionScreen_LvL";
constexpr int kFirstStep = 1;
constexpr int kFallbackRequirement = 1;

// The percentage as first shown: up to seven significant digits, like "33.33333".
std::string generalNumber(float value) {
    std::ostringstream out;
    out.precision(7);
    out << value;
    return out.str();
}

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void clearSpecialLooks(Engine& engine) {
    PlayerSkinController::SetGirlSkin(engine, false);
    PlayerSkinController::SetSpooderMan(engine, false);
}

}  // namespace

float Progression::Percent(int levels, int previous, int requirement) {
    const int64_t won = static_cast<int64_t>(levels) - previous;
    return static_cast<float>(won) / static_cast<float>(requirement) * 100.0f;
}

float Progression::NextPercent(float percent) {
    return percent + kStepPercent;
}

float Progression::FinalPercent(float start, float target) {
    float percent = start;
    while (percent < target) {
        const float next = NextPercent(percent);
        if (next == percent) break;  // far from zero a float no longer takes the step
        percent = next;
    }
    return percent;
}

// ---- stored values

int Progression::step() const {
    if (!Controller::Instance) {
        log().error(str(kWho, ": no profile to read the progression step from; using step 1"));
        return kFirstStep;
    }
    return Controller::Instance->Progression();
}

int Progression::levelsPlayed() const {
    if (!Controller::Instance) return 0;
    const int64_t levels = static_cast<int64_t>(Controller::Instance->CurrentLevel()) +
                           Controller::Instance->LevelMultiplier();
    // Damaged counters must not overflow the sums below; a count of levels is never negative.
    return static_cast<int>(std::clamp<int64_t>(levels, 0, std::numeric_limits<int>::max() - 1));
}

int Progression::previousUnlocked(int levels) const {
    // It is a count of levels reached earlier, so it lies between none and the levels now.
    if (!Controller::Instance) return 0;
    return Controller::Instance->ReadStoredInRange(kPreviousUnlockedKey, 0, 0, levels);
}

void Progression::setPrevious(int levels) {
    if (auto* prefs = engine().service<PreferenceStore>())
        prefs->setInt(kPreviousUnlockedKey, levels);
}

int Progression::tableIndex(int stepValue, size_t size, std::string_view table) const {
    if (size == 0) {
        log().warn(str(kWho, ": ", table, " is empty"));
        return -1;
    }
    const int count = static_cast<int>(size);
    int index = stepValue % count;
    if (index < 0) {
        log().warn(str(kWho, ": stored progression step ", stepValue, " has no entry in ", table,
                       "; using the entry of step 1"));
        index = kFirstStep % count;
    }
    return index;
}

int Progression::requirement(int stepValue) const {
    const int index =
        tableIndex(stepValue, lvlRequireForProgression.size(), "lvlRequireForProgression");
    const int required = index < 0 ? 0 : lvlRequireForProgression[static_cast<size_t>(index)];
    if (required > 0) return required;
    // No levels needed would make the bar's target infinite and its animation endless.
    log().warn(str(kWho, ": step ", stepValue, " needs ", required,
                   " won levels, which cannot fill the bar; using 1"));
    return kFallbackRequirement;
}

int Progression::outfitOf(int stepValue) const {
    switch (stepValue) {
        case 1:
            return santa;
        case 2:
            return skeleton;
        case 3:
            return clown;
        default:
            return -1;
    }
}

// ---- showing

void Progression::OnEnable() {
    leaving_ = false;
    barRunning_ = false;
    setActive(simpleRay, true);
    setActive(complitionRay, false);
    if (step() > kLastRewardStep) NoThanks();  // every outfit given: straight home
    // The first part of the routine runs now: the counters move on whatever the step.
    startCoroutine(progressionRoutine());
    Ref<GameObject> noThanks = progressionNoThanksBtn;
    engine()
        .tweens()
        .delayedCall(kNoThanksDelay, [noThanks] { setActive(noThanks, true); })
        .link(*this);
}

void Progression::setBar(float percent) {
    const float fill = percent / 100.0f;
    if (progressionFrontImg) progressionFrontImg->setFillAmount(fill);
    if (progressionFillBar) progressionFillBar->setFillAmount(fill);
}

Routine Progression::progressionRoutine() {
    if (AnalyticsManager::instance && Controller::Instance) {
        AnalyticsManager::instance->CustomScreenEvent(
            str(kScreenEvent, Controller::Instance->LevelNumber()));
    }
    if (Controller::Instance) {
        Controller::Instance->AdvanceLevel();
    } else {
        log().error(str(kWho, ": no profile; the level counters stay where they are"));
    }

    const int stepValue = step();
    const int render = tableIndex(stepValue, ProgressionRenders.size(), "ProgressionRenders");
    if (render >= 0) {
        const std::string& picture = ProgressionRenders[static_cast<size_t>(render)];
        if (progressionBackImg) progressionBackImg->sprite = picture;
        if (progressionFrontImg) progressionFrontImg->sprite = picture;
    }

    const int levels = levelsPlayed();
    const int previous = previousUnlocked(levels);
    const int required = requirement(stepValue);
    // A bar counts no further than full: damaged counters must not show "333%" or animate for
    // ever.
    target_ = std::min(Percent(levels, previous, required), 100.0f);
    levels_ = levels;
    step_ = stepValue;
    prevPercent = std::min(Percent(levels, previous + 1, required), 100.0f);  // before this win
    if (progressionPercentage) progressionPercentage->text = generalNumber(prevPercent) + "%";
    setBar(prevPercent);

    const auto& sound = SoundController::Instance;
    if (sound) sound->PlaySound2(sound->zoomSound);
    barRunning_ = true;
    while (prevPercent < target_) {
        const float next = NextPercent(prevPercent);
        if (next == prevPercent) {
            // Far from zero a float no longer takes the step, and the bar would never end.
            log().warn(str(kWho, ": the bar cannot grow past ", prevPercent, "; it stops there"));
            break;
        }
        prevPercent = next;
        showPercent(prevPercent);
        co_await progSec;
        // Left while filling: settleBar has already brought the bar to its end.
        if (!barRunning_) co_return;
    }
    barRunning_ = false;
    if (SoundController::Instance) SoundController::Instance->StopSound2();

    // The last step may overshoot the target, so a bar aimed just below the mark can still win.
    if (prevPercent > kFullPercent) {
        unlockFullBar();
        setActive(progressionContinBtn, false);
        setActive(flare, true);
        setActive(complitionRay, true);
        setActive(simpleRay, false);
        if (SoundController::Instance) SoundController::Instance->Click(kFullBarClick);
        setActive(progressionClaimBtn, true);
        co_await WaitForSeconds{kFullNoThanksDelay};
        setActive(progressionNoThanksBtn, true);
        co_return;
    }
    co_await WaitForSeconds{kClaimDelay};
    setActive(progressionClaimBtn, true);
    co_await WaitForSeconds{kPartialNoThanksDelay};
    setActive(progressionNoThanksBtn, true);
}

void Progression::showPercent(float percent) {
    if (progressionPercentage) {
        progressionPercentage->text = std::to_string(static_cast<int>(percent)) + "%";
    }
    setBar(percent);
}

void Progression::unlockFullBar() {
    grantOutfit(step_, false);
    setPrevious(levels_);
}

void Progression::settleBar() {
    if (!barRunning_) return;
    // The bar ends where its animation would have ended; a full one unlocks its outfit now, so
    // the step raised on the way out, the unlock and the bar's new start all move together.
    barRunning_ = false;
    if (SoundController::Instance) SoundController::Instance->StopSound2();
    prevPercent = FinalPercent(prevPercent, target_);
    showPercent(prevPercent);
    if (prevPercent > kFullPercent) unlockFullBar();
}

void Progression::takeFullBarStep() {
    if (prevPercent <= kFullPercent) return;
    if (Controller::Instance) Controller::Instance->AddToStored(stored::kProgression, 1);
    clearSpecialLooks(engine());
}

void Progression::grantOutfit(int stepValue, bool isEquip) {
    const int item = outfitOf(stepValue);
    if (item < 0) return;  // no outfit for this step
    if (!unlockShopItem(engine(), item, isEquip)) {
        log().warn(str(kWho, ": no item shop to unlock item ", item, " in"));
    }
}

// ---- ways out

void Progression::NoThanks() {
    if (leaving_) return;
    leaving_ = true;
    settleBar();
    takeFullBarStep();
    goHome();
}

void Progression::OnContinueProgression(bool IsClaim) {
    if (leaving_) return;
    if (!IsClaim) {
        leaving_ = true;
        // The continue button goes once the bar is full, so it is only pressed on a full bar
        // while the bar is still filling; the full bar then counts as it would with no thanks.
        settleBar();
        takeFullBarStep();
        if (auto* prefs = engine().service<PreferenceStore>()) {
            prefs->setString(kInterstitialPlacementKey, kLevelCompletePlacement);
        }
        engine().tweens().delayedCall(kHomeDelay, [this] { goHome(); }).link(*this);
        return;
    }
    if (!Controller::Instance) {
        log().error(str(kWho, ": no profile to request the claim video from"));
        return;
    }
    Ref<Progression> self(this);
    // The broker keeps this callback after the scene is gone, hence the weak handle.
    Controller::Instance->RewardedVideo(
        [self](bool watched) {
            if (watched && self) self->grantClaim();
        },
        kClaimPlacement);
}

void Progression::grantClaim() {
    // One claim per showing, and none once the player has left another way.
    if (leaving_) return;
    leaving_ = true;
    engine()
        .tweens()
        .delayedCall(
            kClaimGrantDelay,
            [this] {
                clearSpecialLooks(engine());
                const int stepValue = step();
                grantOutfit(stepValue, true);
                if (Controller::Instance) {
                    Controller::Instance->AddToStored(stored::kProgression, 1);
                }
                setPrevious(levelsPlayed());
                engine().tweens().delayedCall(kHomeDelay, [this] { goHome(); }).link(*this);
            })
        .link(*this);
}

void Progression::goHome() {
    if (GamePlayManager::Instance) {
        GamePlayManager::Instance->OnHomeBtnClick();
    } else {
        log().error(str(kWho, ": no level flow manager to go home with"));
    }
}

}  // namespace bc
