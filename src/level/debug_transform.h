#pragma once
// The reward meter of the win panel, on the meter's needle. When the panel opens it pays the
// level's reward at once; then a needle, swung by the scene's animation, passes over four bands
// (2x to 5x) and the player may watch a video to have the band under the needle decide a
// multiplied payout, or leave with no thanks. Either choice leads to the outfit progression
// panel 1.8 s later; restart replays the level instead.
//
// The animation tells the meter which band the needle has entered through the events "_2x" to
// "_5x" of an animator on the same object; the payout itself reads the needle's own rotation at
// the moment of payment, so a late video pays by where the needle is then. A watched video pays
// once, however often the broker reports it.

#include <cstdint>

#include "level/reward_meter_band.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class Text;

class debugTransform : public Component {
public:
    static constexpr float kNothanksDelay = 3.0f;     // real time
    static constexpr float kPanelSwitchDelay = 1.8f;  // real time
    static constexpr float kLevelCompleteAdDelay = 2.0f;
    static constexpr float kVideoRewardDelay = 0.5f;
    static constexpr int kRewardedParcelBonus = 500;
    static constexpr float kBandPulse = 5;  // hundredths of a second

    int cashval = 0;       // the base reward of this level
    int totalcashAdd = 0;  // the multiplied amount of the last payout
    bool Hasdone = false;  // next or the video has been chosen
    Ref<Text> ActualCashText;
    Ref<Text> CashText;
    Ref<Text> AnotherCashText;
    Ref<GameObject> Nothanks;
    Ref<GameObject> CashPrefab_Next;
    Ref<GameObject> ProgresssionPanel;
    Ref<GameObject> LevelCompleteAd;

    // Band entry points for the needle's animation.
    void _2x();
    void _3x();
    void _4x();
    void _5x();

    void ClickOnNextBtn();  // no thanks
    void WatchAd();         // multiply through a video
    void ClickOnRestartBtn();

    // The band the needle is over now.
    RewardMeterBand bandUnderNeedle() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void showBand(int multiplier);
    void switchToProgressionLater();
    void grantVideoReward();
    void payMultipliedReward();

    int levelIndex_ = 0;  // the level just won
    bool videoGranted_ = false;
};

}  // namespace bc
