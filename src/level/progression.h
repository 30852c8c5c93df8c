#pragma once
// The outfit progression panel, shown after every won level. Showing it moves the stored level
// counters on to the next level; a bar then fills with the won levels counted since the last
// outfit toward the next of three outfits (santa, then skeleton, then clown). A full bar unlocks
// the outfit; a watched video claims the current outfit early. Every way out reloads the menu.
// After the third outfit the panel only moves the level on and goes home.
//
// The step counter is the profile's `Progression` (1 at first); a full bar becomes the next
// step when the player leaves with no thanks or claims. The panel is left once: after a way out
// has been chosen, further taps are ignored, so one full bar cannot count as two steps.
//
// The three outfits are shop items, named here by their number in the shop (`ItemIndex`).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/stored_keys.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bc {

class Image;
class Text;

class Progression : public Component {
public:
    static constexpr std::string_view kPreviousUnlockedKey =
        stored::kPreviousProgressionUnlocked.key;
    static constexpr std::string_view kInterstitialPlacementKey = "InterstitialAdPlacement";
    static constexpr std::string_view kLevelCompletePlacement = "LevelComplete";
    static constexpr float kStepPercent = 0.64f;          // the bar's growth per animation step
    static constexpr float kFullPercent = 98;             // above this the outfit is won
    static constexpr int kLastRewardStep = 3;             // santa, skeleton, clown
    static constexpr float kNoThanksDelay = 1.0f;         // real time, after showing
    static constexpr float kFullNoThanksDelay = 3.0f;     // game time, after a full bar
    static constexpr float kClaimDelay = 1.5f;            // game time, after a partial bar
    static constexpr float kPartialNoThanksDelay = 1.0f;  // game time, after the claim button
    static constexpr float kClaimGrantDelay = 0.5f;       // real time, after the video
    static constexpr float kHomeDelay = 1.0f;             // real time
    static constexpr int kFullBarClick = 4;

    // ---- scene settings
    std::vector<int> lvlRequireForProgression;    // won levels per step, at step modulo length
    std::vector<std::string> ProgressionRenders;  // outfit picture per step, same indexing
    Ref<Image> progressionBackImg;
    Ref<Image> progressionFrontImg;
    Ref<Image> progressionFillBar;
    Ref<Text> progressionPercentage;
    Ref<GameObject> flare;
    Ref<GameObject> complitionRay;
    Ref<GameObject> simpleRay;
    Ref<GameObject> progressionContinBtn;
    Ref<GameObject> progressionClaimBtn;
    Ref<GameObject> progressionNoThanksBtn;
    int santa = -1;  // shop item of step 1; -1: none
    int skeleton = -1;
    int clown = -1;

    // ---- run-time
    float prevPercent = 0;  // the percentage shown
    WaitForSeconds progSec{0.0005};

    void NoThanks();
    void OnContinueProgression(bool IsClaim);

    // The bar's percentage with `levels` won levels counted from `previous`, for a step that
    // takes `requirement` levels.
    static float Percent(int levels, int previous, int requirement);
    // One animation step of the bar, and where the animation from `start` toward `target` ends.
    static float NextPercent(float percent);
    static float FinalPercent(float start, float target);

protected:
    void OnEnable() override;

private:
    Routine progressionRoutine();
    int step() const;
    // The position of `step` in a per-step table of `size` entries; -1 for an empty table.
    int tableIndex(int stepValue, size_t size, std::string_view table) const;
    int requirement(int stepValue) const;
    int outfitOf(int stepValue) const;       // the shop item of the step, -1 for none
    int levelsPlayed() const;                // CurrentLevel + LevelMultiplier
    int previousUnlocked(int levels) const;  // checked against the levels now
    void setPrevious(int levels);
    void setBar(float percent);
    void grantOutfit(int stepValue, bool isEquip);
    void showPercent(float percent);
    // A full bar's stored effects: the outfit unlocked, the bar's start moved to now.
    void unlockFullBar();
    // On a way out while the bar still fills: the bar jumps to its end, with its effects.
    void settleBar();
    // On leaving with a full bar: the next step, and the special looks end.
    void takeFullBarStep();
    void grantClaim();
    void goHome();

    bool barRunning_ = false;  // the bar is filling
    float target_ = 0;         // where it stops
    int levels_ = 0;           // the level count it was worked out for
    int step_ = 0;             // the step it fills

    bool leaving_ = false;  // a way out has been chosen
};

}  // namespace bc
