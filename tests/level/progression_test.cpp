// The outfit progression panel: the level counters moved on, the bar toward the next outfit,
// the outfit unlocked by a full bar or claimed early through a video, and the ways home.

#include <gtest/gtest.h>

#include "audio/sound_controller.h"
#include "data/player_skin_controller.h"
#include "level/progression.h"
#include "level/results_world.h"
#include "platform/audio/audio_source.h"

namespace bc::test {
namespace {

// The same item numbers as the three outfits the base world puts in its shop, starting at its
// kFirstOutfit.
constexpr int kSanta = 12, kSkeleton = 13, kClown = 14;

class ProgressionTest : public ResultsWorld {
protected:
    GameObject* panel = nullptr;
    Progression* progression = nullptr;
    Image* back = nullptr;
    Image* front = nullptr;
    Image* bar = nullptr;
    Text* percentage = nullptr;
    GameObject *flare = nullptr, *completionRay = nullptr, *simpleRay = nullptr;
    GameObject *contin = nullptr, *claim = nullptr, *noThanks = nullptr;

    // The lists are indexed by the progression step. A new profile is on step 1, so the santa bar
    // needs the second entry, three levels, and entry 0 belongs to no outfit used here.
    ProgressionTest() { makePanel({3, 3, 4, 5}); }

    void makePanel(std::vector<int> requirements) {
        engine.build([&] {
            // Built inactive, because opening the panel is what moves the counters and starts the
            // bar. The fields below have to be filled before that.
            panel = &object("ProgresssionPanel", false);
            Transform& at = panel->transform();
            progression = &panel->addComponent<Progression>();
            Progression& p = *progression;
            p.lvlRequireForProgression = std::move(requirements);
            p.ProgressionRenders = {"all-given", "santa", "skeleton", "clown"};
            p.progressionBackImg = back =
                &object("progressionBackImg", true, &at).addComponent<Image>();
            p.progressionFrontImg = front =
                &object("progressionFrontImg", true, &at).addComponent<Image>();
            p.progressionFillBar = bar =
                &object("progressionFillBar", true, &at).addComponent<Image>();
            p.progressionPercentage = percentage = &label(engine, "progressionPercentage", &at);
            p.flare = flare = &object("flare", false, &at);
            p.complitionRay = completionRay = &object("complitionRay", false, &at);
            p.simpleRay = simpleRay = &object("simpleRay", false, &at);
            p.progressionContinBtn = contin = &object("progressionContinBtn", true, &at);
            // The claim and no-thanks buttons start hidden, so that seeing both active can serve
            // as the sign that the bar has finished.
            p.progressionClaimBtn = claim = &object("progressionClaimBtn", false, &at);
            p.progressionNoThanksBtn = noThanks = &object("progressionNoThanksBtn", false, &at);
            p.santa = kSanta;
            p.skeleton = kSkeleton;
            p.clown = kClown;
        });
    }

    // The panel of the next visit of the menu scene, after a won level.
    void remakePanel(std::vector<int> requirements) {
        // Destroys the old panel and runs a frame before building the next one. The profile and
        // the preferences carry over, as between two visits. All the panel pointers are assigned
        // again, so a copy taken before this call must not be used after it.
        engine.destroy(*panel);
        driver.frames(1);
        makePanel(std::move(requirements));
    }

    void setStep(int step) { profile->SetProgression(step); }
    // The fallback -99 is no possible level count, so it shows that the key has never been
    // written.
    int previousUnlocked() const { return prefs.getInt(Progression::kPreviousUnlockedKey, -99); }

    // Shows the panel, as the win panel does, and lets the bar run until the player may leave.
    void showAndFill() {
        // Calling this on an open panel is harmless: it does not count another win, which lets a
        // test check the opening first and then let the bar run.
        panel->setActive(true);
        // The limit of 8 s turns a bar that never ends into a failure instead of a hang. A failed
        // assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(
            driver.runUntil([&] { return noThanks->activeSelf() && claim->activeSelf(); }, 8));
    }
};

TEST_F(ProgressionTest, ThreeWinsFillTheBarInThirdsAndTheThirdGivesTheSanta) {
    // The routine's first step runs as the panel opens, before its first wait.
    struct Win {
        const char* opens;
        float openFill;
        const char* ends;  // the label once the bar has run
        bool full;
    };
    // Each win adds a third, and the first step of 0.64% is already on the bar at the opening:
    // fills of 0.0064, 0.3397 and 0.6731 open under the labels 0%, 33% and 67%.
    const Win wins[] = {{"0%", 0.0064f, "33%", false},
                        {"33%", 1.0f / 3 + 0.0064f, "67%", false},  // the last step overshoots
                        {"67%", 2.0f / 3 + 0.0064f, "100%", true}};
    for (int i = 0; i < 3; ++i) {
        const Win& w = wins[i];
        laterCalls->clear();
        panel->setActive(true);
        EXPECT_EQ(profile->CurrentLevel(), i + 1) << "the counters move on at once";
        EXPECT_EQ(percentage->text, w.opens);
        EXPECT_NEAR(bar->fillAmount(), w.openFill, 1e-4f);
        EXPECT_EQ(back->sprite, "santa");
        EXPECT_EQ(front->sprite, "santa");
        EXPECT_TRUE(simpleRay->activeSelf());
        showAndFill();
        EXPECT_EQ(percentage->text, w.ends) << "win " << i + 1;
        // The last step may carry the percentage past 100, while the image's fill stops at 1,
        // hence the minimum.
        EXPECT_NEAR(front->fillAmount(), std::min(1.0f, progression->prevPercent / 100), 1e-4f);
        EXPECT_EQ(profile->Progression(), 1) << "the routine does not raise the step";
        if (!w.full) {
            EXPECT_TRUE(callsWith("ShopItem").empty());
            EXPECT_EQ(previousUnlocked(), -99);
            EXPECT_TRUE(contin->activeSelf());
            // Opening a panel counts a win, so the next win needs a new panel. The stored level
            // and unlock mark let its bar start where this one ended.
            remakePanel({3, 3, 4, 5});
            continue;
        }
        EXPECT_EQ(callsWith("ShopItem"),
                  std::vector<std::string>{"ShopItem.SetItemUnlock 12 quiet"});
        // The mark is the number of levels won when the bar filled, here 3, and the next outfit's
        // bar counts from there.
        EXPECT_EQ(previousUnlocked(), 3);
        EXPECT_FALSE(contin->activeSelf());
        EXPECT_TRUE(flare->activeSelf());
        EXPECT_TRUE(completionRay->activeSelf());
        EXPECT_FALSE(simpleRay->activeSelf());
        EXPECT_EQ(callsWith("click"), std::vector<std::string>{"soundSource.click"});
    }
    // The step rises on the way out and not in the routine, so it was still 1 above and becomes 2
    // only with this tap.
    progression->NoThanks();
    EXPECT_EQ(profile->Progression(), 2);
    EXPECT_TRUE(loaderSentHome());
}

TEST_F(ProgressionTest, NoThanksComesASecondAfterOpeningAndAgainAfterTheBar) {
    struct Case {
        bool full;
        double afterClaim;  // game time from the claim button to the routine's no thanks
    };
    for (const Case& c : {Case{true, 3.0}, Case{false, 1.0}}) {
        // After the win this gives 3 of 3 levels, a full bar, or 1 of 3. The unlock mark is set
        // back to 0 because the full case has moved it.
        setCounters(c.full ? 2 : 0, 0);
        prefs.setInt(Progression::kPreviousUnlockedKey, 0);
        // With the game held, the bar cannot run during the first second, so the button seen below
        // can only come from the timer on real time.
        holdGame();
        panel->setActive(true);
        driver.advance(1.05);
        EXPECT_TRUE(noThanks->activeSelf()) << "a second of real time, whatever the bar";
        // Hidden by hand, here and again after the claim button appears, so that the next time it
        // is active must be a new showing by the routine.
        noThanks->setActive(false);
        engine.time().setTimeScale(1);
        ASSERT_TRUE(driver.runUntil([&] { return claim->activeSelf(); }, 5)) << c.full;
        const double claimAt = engine.time().timeExact();
        noThanks->setActive(false);
        ASSERT_TRUE(driver.runUntil([&] { return noThanks->activeSelf(); }, 5)) << c.full;
        // Measured in game time from the claim button: a full bar makes the player wait 3 s for
        // the way out, any other bar 1 s.
        EXPECT_NEAR(engine.time().timeExact() - claimAt, c.afterClaim, 0.05) << c.full;
        remakePanel({3, 3, 4, 5});
    }
}

TEST_F(ProgressionTest, AimJustBelowTheMarkCanStillWinThroughTheLastStep) {
    struct Case {
        int previous;
        bool unlocks;
    };
    // 47 and 46 of 48 levels: targets 97.9% and 95.8%.
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        laterCalls->clear();
        // The win makes the level count 6 + 1 + 40 = 47. Less the unlock mark of 0 or 1, that
        // leaves the 47 or 46 levels named above.
        setCounters(6, 40);
        prefs.setInt(Progression::kPreviousUnlockedKey, c.previous);
        remakePanel({48, 48, 48, 48});
        showAndFill();
        // A bar counts as full above 98%, judged on where its last step ends and not on its
        // target. From 97.9% the overshoot carries it past the mark, from 95.8% it does not.
        EXPECT_EQ(progression->prevPercent > 98, c.unlocks) << progression->prevPercent;
        EXPECT_EQ(callsWith("ShopItem").size(), c.unlocks ? 1u : 0u);
        EXPECT_EQ(previousUnlocked(), c.unlocks ? 47 : c.previous);
    }
}

TEST_F(ProgressionTest, EachStepGivesItsOwnOutfit) {
    struct Case {
        int step;
        const char* picture;
        std::vector<std::string> unlocked;
    };
    for (const Case& c : {Case{2, "skeleton", {"ShopItem.SetItemUnlock 13 quiet"}},
                          Case{3, "clown", {"ShopItem.SetItemUnlock 14 quiet"}}}) {
        laterCalls->clear();
        setStep(c.step);
        // Counters and unlock mark go back to zero for each outfit, so that with a requirement of
        // one level a single win fills the bar from 0 to 100%.
        setCounters(0, 0);
        prefs.setInt(Progression::kPreviousUnlockedKey, 0);
        remakePanel({1, 1, 1, 1});
        showAndFill();
        EXPECT_EQ(front->sprite, c.picture);
        EXPECT_EQ(callsWith("ShopItem"), c.unlocked);
    }
}

TEST_F(ProgressionTest, WithEveryOutfitGivenThePanelAdvancesAndGoesHomeAtOnce) {
    // Index 9 is the last of a block, so this also shows that the win is counted before the panel
    // sends the player home: the index wraps to 0 and the multiplier becomes 10.
    setStep(4);
    setCounters(9, 0);
    panel->setActive(true);
    EXPECT_TRUE(loaderSentHome());
    EXPECT_EQ(profile->CurrentLevel(), 0);
    EXPECT_EQ(profile->LevelMultiplier(), 10);
    loader->gameObject().setActive(false);  // stay, to watch the rest of the showing
    driver.advance(5);
    EXPECT_TRUE(callsWith("ShopItem").empty());
    // Step 4 lies past the last outfit, so there is no bar whose filling could raise it further.
    progression->NoThanks();
    EXPECT_EQ(profile->Progression(), 4) << "leaving again counts no step";
}

TEST_F(ProgressionTest, LastLevelOfABlockWrapsAndReportsItsNumber) {
    setCounters(9, 0);
    panel->setActive(true);
    EXPECT_EQ(profile->CurrentLevel(), 0);
    EXPECT_EQ(profile->LevelMultiplier(), 10);
    // The event carries the count of levels won, wrapped index plus multiplier, 0 + 10, and not
    // the bare index, which would read 0.
    EXPECT_EQ(designEvents(), std::vector<std::string>{"QV_SCREEN_ProgressionScreen_LvL10"});
}

TEST_F(ProgressionTest, EarlyClaimEquipsTheOutfitRaisesTheStepAndRestartsTheBar) {
    remakePanel({3, 5, 4, 5});
    setCounters(1, 0);  // the second win of five: 40%
    PlayerSkinController::SetGirlSkin(engine, true);
    PlayerSkinController::SetSpooderMan(engine, true);
    showAndFill();
    // Two levels of five make 40%. The tolerance of 0.7 leaves room for an overshoot of one step
    // of 0.64.
    ASSERT_NEAR(progression->prevPercent, 40, 0.7f);
    progression->OnContinueProgression(true);
    EXPECT_EQ(placement(), "GunProgressionRewardClaim");
    // Game time stops as it does under a video, so the claim and the way home that follow must be
    // timed in real time.
    holdGame();
    watchVideo();
    // The claim takes effect half a second after the video: not yet at 0.4 s, done at 0.6 s. The
    // loader follows about a second later, so it is still idle at 0.6 s and has started by 1.6 s.
    driver.advance(0.4);
    EXPECT_TRUE(callsWith("ShopItem").empty());
    driver.advance(0.2);
    EXPECT_EQ(callsWith("ShopItem"), std::vector<std::string>{"ShopItem.SetItemUnlock 12 equip"});
    EXPECT_EQ(profile->Progression(), 2);
    EXPECT_EQ(previousUnlocked(), 2) << "the next bar counts from this level";
    // Both skins were switched on above, so finding them off shows that equipping the outfit
    // clears the skins that would compete with it.
    EXPECT_FALSE(PlayerSkinController::GirlSkin(engine));
    EXPECT_FALSE(PlayerSkinController::SpooderMan(engine));
    EXPECT_FALSE(loaderSentHome());
    driver.advance(1);
    EXPECT_TRUE(loaderSentHome());

    // Neither a repeated callback nor a late no-thanks may count again, or one early claim would
    // move the step to 3 and skip an outfit.
    watchVideo();  // the broker repeating its stored callback
    progression->NoThanks();
    driver.advance(1);
    EXPECT_EQ(profile->Progression(), 2);
    EXPECT_EQ(callsWith("ShopItem").size(), 1u);
}

TEST_F(ProgressionTest, UnwatchedClaimLeavesThePanelAsItWas) {
    showAndFill();
    progression->OnContinueProgression(true);
    // Reports the video as not watched. The claim must be dropped without blocking the panel, so
    // the no-thanks button still leads home afterwards.
    profile->ActionVideo(false);
    driver.advance(2);
    EXPECT_TRUE(callsWith("ShopItem").empty());
    EXPECT_EQ(profile->Progression(), 1);
    EXPECT_FALSE(loaderSentHome());
    progression->NoThanks();
    EXPECT_TRUE(loaderSentHome());
    EXPECT_EQ(profile->Progression(), 1) << "a bar that is not full gives no step";
}

TEST_F(ProgressionTest, FullBarCountsOneStepHoweverTheWaysOutAreTapped) {
    // The win is the third of three, so the bar fills and each way out would on its own raise the
    // step from 1 to 2. Together they still may raise it only once.
    setCounters(2, 0);
    prefs.setInt(Progression::kPreviousUnlockedKey, 0);
    PlayerSkinController::SetGirlSkin(engine, true);
    showAndFill();
    progression->NoThanks();
    progression->NoThanks();
    progression->OnContinueProgression(true);
    watchVideo();
    driver.advance(2);
    EXPECT_EQ(profile->Progression(), 2);
    EXPECT_FALSE(PlayerSkinController::GirlSkin(engine));
    EXPECT_EQ(callsWith("ShopItem"), std::vector<std::string>{"ShopItem.SetItemUnlock 12 quiet"});
}

// Leaving while the bar still fills: a bar that would end full counts as full at once, so the
// unlock, the bar's new start and the step all move; one that would not, moves none of them.
struct EarlyLeave {
    // Picks the way out: the continue button without a claim, or the no-thanks button.
    bool viaContinue;
    int levelIndex;  // before the win; 2 fills the santa bar of three levels
    bool full;
};

class ProgressionEarlyLeave : public ProgressionTest,
                              public ::testing::WithParamInterface<EarlyLeave> {};

TEST_P(ProgressionEarlyLeave, MovesTheStepTheUnlockAndTheBarsStartTogether) {
    const EarlyLeave c = GetParam();
    setCounters(c.levelIndex, 0);
    panel->setActive(true);
    driver.frames(3);  // a few steps of the bar, far from its end
    // Makes sure the bar is still running when the player leaves. The full case starts near 67%,
    // so an end reached by itself would make the jump below prove nothing.
    ASSERT_LT(progression->prevPercent, 90);
    if (c.viaContinue) {
        progression->OnContinueProgression(false);
    } else {
        progression->NoThanks();
    }
    EXPECT_EQ(percentage->text, c.full ? "100%" : "33%") << "the bar jumps to its end";
    driver.advance(2);
    EXPECT_EQ(profile->Progression(), c.full ? 2 : 1);
    // For the full case the mark is 2 + 1 = 3, the levels won. In the other case the key must stay
    // unwritten, which reads as -99.
    EXPECT_EQ(previousUnlocked(), c.full ? c.levelIndex + 1 : -99);
    EXPECT_EQ(callsWith("ShopItem").size(), c.full ? 1u : 0u);
    EXPECT_TRUE(loaderSentHome());
}

INSTANTIATE_TEST_SUITE_P(Table, ProgressionEarlyLeave,
                         ::testing::Values(EarlyLeave{true, 2, true}, EarlyLeave{false, 2, true},
                                           EarlyLeave{true, 0, false},
                                           EarlyLeave{false, 0, false}));

TEST_F(ProgressionTest, ContinueNotesTheInterstitialPlacementAndGoesHomeASecondLater) {
    showAndFill();
    // The second before going home has to pass in real time, so it is measured with the game
    // stopped: nothing at 0.9 s, the loader started at 1.1 s.
    holdGame();
    progression->OnContinueProgression(false);
    EXPECT_EQ(prefs.getString(Progression::kInterstitialPlacementKey), "LevelComplete");
    driver.advance(0.9);
    EXPECT_FALSE(loaderSentHome());
    driver.advance(0.2);
    EXPECT_TRUE(loaderSentHome());
}

TEST_F(ProgressionTest, BarSoundPlaysWhileTheBarFills) {
    SoundController& sound = *audio.sound;
    // A clip of 30 s outlasts the 8 s that the bar is given, so silence at the end means the sound
    // was stopped and did not simply run out.
    sound.zoomSound = AudioClip::make("zoom", 30);
    panel->setActive(true);
    EXPECT_EQ(callsWith("zoom"), std::vector<std::string>{"soundSource2.zoom"});
    driver.frames(5);
    EXPECT_EQ(sound.soundSource2->oneShotsPlaying(), 1);
    showAndFill();
    EXPECT_EQ(sound.soundSource2->oneShotsPlaying(), 0) << "stopped with the bar";
}

TEST_F(ProgressionTest, RequirementsThatCannotFillTheBarAreGuarded) {
    struct Case {
        std::vector<int> requirements;
        const char* said;
    };
    // The bar on step 1 reads entry 1, so the cases give it a zero, a negative number and a
    // missing entry. In the second case the other entries are valid, which shows that the one in
    // use is checked.
    for (const Case& c :
         {Case{{0, 0, 0, 0}, "cannot fill the bar"}, Case{{3, -2, 3, 3}, "cannot fill the bar"},
          Case{{}, "lvlRequireForProgression is empty"}}) {
        // Cleared for each case, as the count below expects its own message exactly once.
        logLines.clear();
        setCounters(0, 0);
        prefs.setInt(Progression::kPreviousUnlockedKey, 0);
        remakePanel(c.requirements);
        showAndFill();  // the bar comes to an end
        EXPECT_EQ(logLines.count(c.said), 1) << c.said;
        EXPECT_GT(progression->prevPercent, 98) << "one level of one fills the bar";
    }
}

TEST_F(ProgressionTest, DamagedStoredValuesFallBackAndTheBarStillEnds) {
    // A step below 1 is repaired to step 1; a previous level beyond the levels played so far
    // counts from 0. Both repairs are written back.
    setStep(-1);
    prefs.setInt(Progression::kPreviousUnlockedKey, 500);
    panel->setActive(true);
    EXPECT_EQ(front->sprite, "santa");
    EXPECT_EQ(logLines.count("'BrindlecourtProgression' = -1"), 1);
    // The upper limit is the number of levels won including this one, here 1, so the 500 is
    // refused even though it is a valid number in itself.
    EXPECT_EQ(logLines.count("'PreviousProgressionUnlockedLevel' = 500 is outside 0 to 1"), 1);
    EXPECT_EQ(prefs.getInt("BrindlecourtProgression", -99), 1);
    EXPECT_EQ(prefs.getInt(Progression::kPreviousUnlockedKey, -99), 0);
    showAndFill();
    EXPECT_EQ(percentage->text, "33%");
    EXPECT_TRUE(callsWith("ShopItem").empty()) << "a third of the bar gives nothing";

    // Far more levels than the step needs (counters edited by hand): the bar shows full, not
    // millions of percent, and ends at once.
    logLines.clear();
    setStep(1);
    // With the win this makes 3,000,001 levels against a requirement of 3, a share of about a
    // million bars. The target is held at 100%, or the bar would climb far beyond the 8 s limit.
    setCounters(0, 3'000'000);
    prefs.setInt(Progression::kPreviousUnlockedKey, 0);
    remakePanel({3, 3, 4, 5});
    showAndFill();
    EXPECT_EQ(percentage->text, "100%");
    EXPECT_FALSE(callsWith("ShopItem").empty());
}

}  // namespace
}  // namespace bc::test
