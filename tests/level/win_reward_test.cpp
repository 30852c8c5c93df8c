// The win panel's reward meter: the base reward paid on opening, the bands of the needle and
// the multiplied payout of a watched video, the no-thanks and restart ways out, and the guards
// of a choice made once and a video paid once.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/global_constant.h"
#include "level/debug_transform.h"
#include "level/results_world.h"
#include "level/reward_meter_band.h"

namespace bc::test {
namespace {

// Checks each limit from both sides: the limit itself and, through nextafter, the closest float
// below it. So 0.3 is still Double while its lower neighbour is Triple, and the same holds at
// -0.2, -0.5 and -0.7. Below the last limit, and for NaN, there is no band and the multiplier is
// 0.
TEST(RewardMeterBand, EachLowerBoundBelongsToItsBand) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float z;
        RewardMeterBand band;
        int multiplier;
    };
    for (const Case& c : {
             Case{1.0f, RewardMeterBand::Double, 2},
             Case{0.3f, RewardMeterBand::Double, 2},
             Case{std::nextafter(0.3f, 0.0f), RewardMeterBand::Triple, 3},
             Case{0.0f, RewardMeterBand::Triple, 3},
             Case{-0.2f, RewardMeterBand::Triple, 3},
             Case{std::nextafter(-0.2f, -1.0f), RewardMeterBand::Quadruple, 4},
             Case{-0.5f, RewardMeterBand::Quadruple, 4},
             Case{std::nextafter(-0.5f, -1.0f), RewardMeterBand::Quintuple, 5},
             Case{-0.7f, RewardMeterBand::Quintuple, 5},
             Case{std::nextafter(-0.7f, -1.0f), RewardMeterBand::None, 0},
             Case{-1.0f, RewardMeterBand::None, 0},
             Case{nan, RewardMeterBand::None, 0},
         }) {
        EXPECT_EQ(rewardMeterBand(c.z), c.band) << c.z;
        EXPECT_EQ(rewardMultiplier(rewardMeterBand(c.z)), c.multiplier) << c.z;
    }
}

// Builds a reward meter by hand with the labels and objects it drives, so that a test can call its
// button handlers directly and set the needle where it wants. openPanel makes everything and
// activates the panel, which pays the base reward; closePanel undoes it so a loop can open the
// next case.
class WinRewardTest : public ResultsWorld {
protected:
    debugTransform* meter = nullptr;
    Text* actual = nullptr;
    Text* cash = nullptr;
    Text* another = nullptr;
    GameObject* nothanks = nullptr;
    GameObject* coins = nullptr;
    GameObject* progressionPanel = nullptr;
    GameObject* levelCompleteAd = nullptr;
    // What openPanel created, for closePanel to destroy. After closePanel the pointers above refer
    // to destroyed objects until the next openPanel.
    std::vector<GameObject*> made;

    WinRewardTest() {
        profile->levelData.Levels.resize(10);
        // A different reward for each level shows which entry was used: index 4 pays 340, index 9
        // pays 390.
        for (int i = 0; i < 10; ++i) profile->levelData.Levels[i].Reward = 300 + 10 * i;
    }

    // Opens the win panel of the level at `index`, as the win step does.
    void openPanel(int index, bool rewardedParcel = false) {
        // The level and the parcel flag have to be in place before the panel is activated, because
        // opening it already computes and pays the base reward.
        setCounters(index, 0);
        registry->includeRewardedOnParcel = rewardedParcel;
        engine.build([&] {
            Transform& at = winPanel->transform();
            GameObject& needle = engine.createObject("Needle", &at);
            meter = &needle.addComponent<debugTransform>();
            meter->ActualCashText = actual = &label(engine, "ActualCashText", &at);
            meter->CashText = cash = &label(engine, "CashText", &at);
            meter->AnotherCashText = another = &label(engine, "AnotherCashText", &at);
            meter->Nothanks = nothanks = &object("Nothanks", true, &at);
            // The coins, the progression panel and the ad object are not children of the win
            // panel, since they are shown around or after the moment it is switched off.
            meter->CashPrefab_Next = coins = &object("CashPrefab_Next", false);
            meter->ProgresssionPanel = progressionPanel = &object("ProgresssionPanel", false);
            meter->LevelCompleteAd = levelCompleteAd = &object("LevelCompleteAd", false);
            made = {&needle,
                    &actual->gameObject(),
                    &cash->gameObject(),
                    &another->gameObject(),
                    nothanks,
                    coins,
                    progressionPanel,
                    levelCompleteAd};
        });
        winPanel->setActive(true);
        driver.frames(1);
    }

    // The next case is the next won level.
    void closePanel() {
        for (auto* o : made) engine.destroy(*o);
        made.clear();
        winPanel->setActive(false);
        // Undoes holdGame, so a case that froze the game does not leave the next one frozen.
        engine.time().setTimeScale(1);
        driver.frames(1);
    }

    void pointNeedle(float z) {
        // A unit quaternion turned about z, with w following from z; z must lie within -1 to 1.
        // For -0.6 it gives w = 0.8. The bands are limits on this component, not on an angle in
        // degrees: 0.5 means a turn of 60 degrees.
        meter->transform().setLocalRotation({0, 0, z, std::sqrt(1 - z * z)});
    }
};

TEST_F(WinRewardTest, BaseRewardIsPaidWhenThePanelOpens) {
    struct Case {
        int index;
        bool rewardedParcel;
        int reward;
    };
    // The expected reward is 300 + 10 * index, plus 500 when the parcel flag is set: index 9 with
    // the flag gives 390 + 500 = 890.
    for (const Case& c :
         {Case{0, false, 300}, Case{0, true, 800}, Case{4, false, 340}, Case{9, true, 890}}) {
        // Must be read before openPanel, which has already paid the base reward when it returns.
        const int before = profile->Cash();
        events.clear();
        openPanel(c.index, c.rewardedParcel);
        const std::string shown = std::to_string(c.reward);
        EXPECT_EQ(meter->cashval, c.reward) << c.index;
        EXPECT_EQ(actual->text, shown);
        EXPECT_EQ(cash->text, shown);
        EXPECT_EQ(another->text, shown);
        EXPECT_EQ(profile->Cash() - before, c.reward);
        EXPECT_FALSE(meter->Hasdone);
        EXPECT_EQ(eventAnalyticsNames(), std::vector<std::string>{"QV_SCREEN_WinPanel"});
        EXPECT_EQ(designEvents(), std::vector<std::string>{"QV_SCREEN_WinPanel"});
        closePanel();
    }
}

TEST_F(WinRewardTest, LevelWithoutATableEntryPaysNothingAndSaysSoOnce) {
    // Index 7 is a valid level position but lies past the three entries left in the table, so the
    // reward is 0 rather than that of another level.
    profile->levelData.Levels.resize(3);
    const int before = profile->Cash();
    openPanel(7);
    EXPECT_EQ(meter->cashval, 0);
    EXPECT_EQ(cash->text, "0");
    EXPECT_EQ(profile->Cash(), before);
    EXPECT_EQ(logLines.count("no entry for level index 7"), 1);
    closePanel();

    // A damaged stored index plays, and pays, the first level.
    logLines.clear();
    openPanel(42);
    EXPECT_EQ(meter->cashval, 300);
    EXPECT_EQ(logLines.count("outside 0 to 9"), 1);
}

TEST_F(WinRewardTest, WatchedVideoPaysByTheBandUnderTheNeedle) {
    struct Case {
        float z;
        const char* shown;
        int total;  // what the level paid in all, the base reward included
    };
    // The total is the base 300 plus the video's payout. At 0.5 the text shows 600 and the level
    // pays 300 + 600 = 900. At -0.3 the text shows 1200, but the payout is 900, so the total is
    // 1200 as in the triple band. At -0.9 there is no band: the text keeps the base reward and
    // nothing is added.
    for (const Case& c :
         {Case{0.5f, "600", 900}, Case{0.1f, "900", 1200}, Case{-0.3f, "1200", 1200},
          Case{-0.6f, "1500", 1800}, Case{-0.9f, "300", 300}}) {
        const int before = profile->Cash();
        openPanel(0);
        meter->WatchAd();
        EXPECT_EQ(placement(), "2xRewardBtn");
        EXPECT_TRUE(meter->Hasdone);
        // Moved only after the video was asked for, since the band is read at the payout and not
        // at the tap.
        pointNeedle(c.z);
        holdGame();  // the video holds the game; the payout runs on real time
        watchVideo();
        // The checks at 0.4 s and 0.6 s enclose the half second between the video's end and the
        // payout.
        driver.advance(0.4);
        EXPECT_EQ(profile->Cash() - before, 300) << c.z << ": not before 0.5 s";
        EXPECT_FALSE(coins->activeSelf());
        driver.advance(0.2);
        EXPECT_EQ(cash->text, c.shown) << c.z;
        EXPECT_EQ(profile->Cash() - before, c.total) << c.z;
        EXPECT_TRUE(coins->activeSelf());
        closePanel();
    }
}

TEST_F(WinRewardTest, PanelMovesOnAfterTheVideoWhateverItsOutcome) {
    openPanel(2);
    const int opened = profile->Cash();
    meter->WatchAd();
    // No video result has arrived yet. The panel still closes between 1.7 s and 1.9 s after the
    // tap, so its exit does not wait for the video.
    driver.advance(1.7);
    EXPECT_TRUE(winPanel->activeSelf());
    driver.advance(0.2);
    EXPECT_FALSE(winPanel->activeSelf());
    EXPECT_TRUE(progressionPanel->activeSelf());
    profile->ActionVideo(false);
    driver.advance(1);
    EXPECT_EQ(profile->Cash(), opened) << "a failed video pays nothing more";
    EXPECT_EQ(cash->text, "320");
}

TEST_F(WinRewardTest, LatePayoutReadsTheNeedleWhereItIsThen) {
    openPanel(0);
    const int opened = profile->Cash();
    pointNeedle(0.5f);
    meter->WatchAd();
    driver.advance(2);
    ASSERT_FALSE(winPanel->activeSelf());
    // The tap was made in the double band, worth 600. Moving the needle before the payout makes it
    // 1500, and the payout still arrives although the win panel is already inactive.
    pointNeedle(-0.6f);
    watchVideo();
    driver.advance(0.6);
    EXPECT_EQ(meter->totalcashAdd, 1500);
    EXPECT_EQ(profile->Cash() - opened, 1500);
}

TEST_F(WinRewardTest, ChoiceIsMadeOnceAndAVideoPaysOnce) {
    openPanel(0);
    const int opened = profile->Cash();
    pointNeedle(0.1f);
    meter->WatchAd();
    // A marker in place of the stored placement: a second request for a video would overwrite it.
    prefs.setString(Controller::kRewardedAdPlacementKey, "untouched");
    meter->WatchAd();
    meter->ClickOnNextBtn();
    EXPECT_EQ(placement(), "untouched") << "a second tap asks for no second video";
    EXPECT_FALSE(coins->activeSelf()) << "no thanks after the video is ignored";
    // Two results arrive within the payout delay and a third after the money was paid, so both a
    // pending and a finished payout have to refuse repeats. The needle at 0.1 makes the one payout
    // 3 * 300.
    watchVideo();
    watchVideo();  // the broker repeating its stored callback
    driver.advance(1);
    watchVideo();
    driver.advance(1);
    EXPECT_EQ(profile->Cash() - opened, 900) << "three times the base reward, once";
}

TEST_F(WinRewardTest, NoThanksShowsTheCoinsThenTheProgressionAndTheAdAwayFromTheFirstLevel) {
    // Index 0 is the first level, where the ad object must stay off; index 4 stands for the later
    // ones.
    for (int index : {0, 4}) {
        openPanel(index);
        events.clear();
        holdGame();  // every delay is real time
        meter->ClickOnNextBtn();
        EXPECT_TRUE(meter->Hasdone);
        EXPECT_TRUE(coins->activeSelf());
        EXPECT_EQ(eventAnalyticsNames(), std::vector<std::string>{"QV_BTN_NoThanksBtn"});
        EXPECT_EQ(designEvents(), std::vector<std::string>{"QV_BTN_NoThanksBtn"});
        // Measured from the tap, the panel gives way to the progression between 1.7 s and 1.9 s,
        // and the ad object follows between 1.9 s and 2.1 s.
        driver.advance(1.7);
        EXPECT_TRUE(winPanel->activeSelf());
        driver.advance(0.2);
        EXPECT_FALSE(winPanel->activeSelf()) << index;
        EXPECT_TRUE(progressionPanel->activeSelf()) << index;
        EXPECT_FALSE(levelCompleteAd->activeSelf()) << index;
        driver.advance(0.2);
        EXPECT_EQ(levelCompleteAd->activeSelf(), index != 0) << index;

        // Taken after the whole exit has run, so any later gain could come only from the repeated
        // taps or the video below.
        const int paid = profile->Cash();
        meter->ClickOnNextBtn();
        meter->WatchAd();
        watchVideo();
        driver.advance(1);
        EXPECT_EQ(profile->Cash(), paid) << "the choice is made";
        closePanel();
    }
}

TEST_F(WinRewardTest, NothanksComesBackAfterThreeSecondsOfRealTime) {
    // Held before the panel opens, so the three seconds start and end with the game's time
    // stopped.
    holdGame();
    openPanel(1);
    EXPECT_FALSE(nothanks->activeSelf());
    driver.advance(2.9);
    EXPECT_FALSE(nothanks->activeSelf());
    driver.advance(0.2);
    EXPECT_TRUE(nothanks->activeSelf());
}

TEST_F(WinRewardTest, BandEntriesShowTheirAmountAndPulse) {
    openPanel(0);
    laterCalls->clear();
    meter->_2x();
    EXPECT_EQ(another->text, "600");
    meter->_3x();
    EXPECT_EQ(another->text, "900");
    meter->_4x();
    EXPECT_EQ(another->text, "1200");
    meter->_5x();
    EXPECT_EQ(another->text, "1500");
    EXPECT_EQ(*laterCalls, std::vector<std::string>(4, "Vibrate 5"));
    EXPECT_EQ(cash->text, "300") << "the bands only preview";
}

TEST_F(WinRewardTest, RestartReplaysTheLevel) {
    openPanel(5);
    // Drops the screen event sent by the opening. What remains shows that the restart button
    // reports under the same event name as no thanks.
    events.clear();
    meter->ClickOnRestartBtn();
    EXPECT_TRUE(loaderSentHome());
    EXPECT_EQ(eventAnalyticsNames(), std::vector<std::string>{"QV_BTN_NoThanksBtn"});
    EXPECT_EQ(profile->CurrentLevel(), 5);
}

TEST_F(WinRewardTest, HugeBalanceIsHeldAtTheTopInsteadOfWrapping) {
    profile->levelData.Levels[0].Reward = 1'000'000'000;
    // Ten below the largest int, so the base reward alone would overflow the balance.
    profile->SetCash(std::numeric_limits<int>::max() - 10);
    openPanel(0);
    EXPECT_EQ(profile->Cash(), std::numeric_limits<int>::max());
    pointNeedle(-0.6f);
    meter->WatchAd();
    watchVideo();
    driver.advance(0.6);
    EXPECT_EQ(profile->Cash(), std::numeric_limits<int>::max());
    // Five times 1,000,000,000 does not fit an int either, so the multiplied amount is capped by
    // itself, apart from the balance.
    EXPECT_EQ(meter->totalcashAdd, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace bc::test
