// Rewarded videos on the shipped game, headless: each feature that pays for a watched video
// pays exactly its grant when the video is finished, nothing when it is closed early, and the
// player is told when no video can be had at all.

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "app_fixture.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/mediation_ads_sandbox.h"

namespace bc::app::test {
namespace {

// Reads go to the running session and need start() first, whereas setStored writes through the
// command line into the data folder, so the tests call it before start() for the session to load
// the value.
class AdScenarioTest : public ScenarioTest {
protected:
    // The default of -1 keeps a key that was never written apart from a stored 0; tests pass their
    // own default where a missing key has a meaning.
    int stored(const char* key, int otherwise = -1) {
        return session->prefs().getInt(key, otherwise);
    }
    void setStored(const char* key, int value) {
        ASSERT_EQ(
            command({"prefs", "set", key, "int", std::to_string(value), "--data", data.string()}),
            0);
    }
    // An object counts as active when find returns it by name, so the checks for closed panels
    // rely on hidden objects not being found.
    bool active(const char* name) { return session->engine().find(name) != nullptr; }
    std::string screen() { return session->screenJson(); }
    // The index is zero-based, so level 1 is index 0; at() throws on an index past the table
    // instead of reading beyond it.
    int levelReward(int index) { return content.content->levelTable.Levels.at(index).Reward; }

    // From a fresh menu through level 1 to its win panel.
    void winLevelOne() {
        // The hold lasts until the win panel appears, and the release comes before the final
        // second, so later presses do not start with a finger still down.
        play(
            "wait-until TapToStart 20\n"
            "press TapToStart\n"
            "hold\n"
            "wait-until WinPanel 120\n"
            "release\n"
            "wait 1\n");
    }
};

TEST_F(AdScenarioTest, AFinishedVideoOnTheWinPanelPaysTheMultipliedRewardAClosedOneNothingMore) {
    struct Case {
        const char* policy;
        bool multiplied;
    };
    for (const Case& c : {Case{"finish", true}, Case{"close", false}}) {
        // Each case needs a fresh folder, otherwise the cash won in the first case would be added
        // to the second and the sums based on 100 would fail.
        std::filesystem::remove_all(data);
        start();
        play(std::string("ads ") + c.policy + "\n");
        winLevelOne();
        const int base = levelReward(0);
        const int before = stored("Cash");
        EXPECT_EQ(before, 100 + base) << "the base reward is paid when the panel opens";
        play("press WatchAd\nwait 3\n");
        // Only the starting 100 is taken off, so this total still holds the base reward paid
        // earlier. With a base of 50, for example, a closed video leaves 50 and a tripled one 150.
        const int paid = stored("Cash") - 100;
        if (c.multiplied) {
            // The multiplier is not fixed here: 3, 4 and 6 times the base are all accepted, each
            // counted as the whole payout and not as an extra on top of the base.
            EXPECT_TRUE(paid == 3 * base || paid == 4 * base || paid == 6 * base)
                << c.policy << ": paid " << paid << " for a base of " << base;
        } else {
            EXPECT_EQ(paid, base) << c.policy;
        }
        // Both outcomes must lead on to the same panel, so closing the video early cannot strand
        // the player on the win panel.
        EXPECT_TRUE(active("ProgresssionPanel")) << c.policy;
        // Ends the session before the next pass deletes the folder it works in.
        session.reset();
    }
}

TEST_F(AdScenarioTest, TheMultiplierScriptPlaysThroughTheSimCommandWithItsEventsFile) {
    const auto script =
        sourceDir() / "tests" / "app" / "scripts" / "win_panel_video_multiplier.script";
    const auto eventsFile = data / "events.jsonl";
    ASSERT_EQ(command({"sim", "--data", data.string(), "--script", script.string(), "--events",
                       eventsFile.string()}),
              0)
        << cmdErr.str();
    const int base = levelReward(0);
    // The preferences are the first line of the output, so the text is cut at the first newline
    // before parsing; without a newline, substr takes the whole output.
    auto prefs = nlohmann::json::parse(cmdOut.str().substr(0, cmdOut.str().find('\n')));
    const int paid = prefs.at("Cash").get<int>() - 100;
    EXPECT_TRUE(paid == 3 * base || paid == 4 * base || paid == 6 * base) << paid;
    std::ifstream in(eventsFile);
    const std::string events((std::istreambuf_iterator<char>(in)), {});
    // This is a plain text search over neighbouring fields, so it depends on their order and
    // spacing in the events file as well as on their values.
    EXPECT_NE(events.find(R"("sdk":"mediation-ads","call":"reward_received","format":"rewarded")"),
              std::string::npos);
    EXPECT_NE(events.find(R"("name":"ADS_REWARDED_2xRewardBtn")"), std::string::npos);
    EXPECT_NE(events.find(R"("name":"ADS_REWARDED_Completed")"), std::string::npos);
}

TEST_F(AdScenarioTest, ReviveByVideoBringsTheRiderBackAndTheLevelCanBeFinished) {
    // Stored levels are zero-based: 1 starts the session on level 2.
    setStored("BrindlecourtCurrentLevel", 1);
    start();
    play(
        "ads finish\n"
        "wait-until TapToStart 20\n"
        "press TapToStart\n"
        "hold\n");
    // Level 2 has traffic all along: revive after every crash until the finish, where the
    // rating panel comes before the win panel.
    int revives = 0;
    for (int attempt = 0; attempt < 10 && !active("rateUsPanel"); ++attempt) {
        ASSERT_TRUE(session->driver().runUntil(
            [&] { return active("GameFailPanel") || active("rateUsPanel"); }, 120, 60));
        // The wait ends on a crash or on the finish. At the finish there is no revive button to
        // press, so the loop stops before the revive steps.
        if (active("rateUsPanel")) break;
        play("release\nwait 1\npress ReviveButton\nwait 1\n");
        EXPECT_FALSE(active("GameFailPanel"));
        EXPECT_TRUE(active("GampePlayPanel"));
        EXPECT_TRUE(active("Player")) << "the rider is back";
        ++revives;
        // The revive steps released the finger, so the ride has to be taken up again before the
        // next wait, or the rider would get no further.
        play("hold\n");
    }
    // A ride without a crash would reach the finish without testing a revive, so at least one is
    // required.
    EXPECT_GE(revives, 1);
    // The rating panel stands in front of the win panel and has to be dismissed before the win
    // panel can be awaited.
    play("release\npress OnCrossClick\nwait-until WinPanel 10\n");
    EXPECT_TRUE(active("WinPanel"));
}

TEST_F(AdScenarioTest, TheOutfitClaimByVideoRaisesTheStepAndGoesHome) {
    start();
    play("ads finish\n");
    winLevelOne();
    play(
        "wait 3\n"
        "press Nothanks\n"
        "wait-until progressionClaimBtn 10\n"
        "press progressionClaimBtn\n"
        "wait 3\n"
        "wait-until TapToStart 20\n");
    // The claim moves the outfit step, while the win on its own moves the level from index 0 to 1;
    // both must be stored once the menu is back.
    EXPECT_EQ(stored("BrindlecourtProgression"), 2);
    EXPECT_EQ(stored("BrindlecourtCurrentLevel"), 1);
}

TEST_F(AdScenarioTest, AVideoUpgradeRaisesItsLevelWithoutCashAndAClosedVideoNothing) {
    // With no cash at all, the upgrade cannot have been bought, so a raised level can only come
    // from the video.
    setStored("Cash", 0);
    start();
    play(
        "ads finish\n"
        "wait-until TapToStart 20\n"
        "press ZoomWatchAd\n"
        "wait 1\n");
    // The fallback of 5 stands for the level before any upgrade, so a key that was never written
    // fails the comparison below.
    const int raised = stored("Zoomlvl", 5);
    EXPECT_GT(raised, 5);
    EXPECT_EQ(stored("Cash"), 0);
    play("ads close\npress ZoomWatchAd\nwait 1\n");
    EXPECT_EQ(stored("Zoomlvl", 5), raised);
}

TEST_F(AdScenarioTest, TheCoinsRewardPaysOnTheThirdFinishedVideoAndNotTwice) {
    start();
    play("ads finish\nwait-until TapToStart 20\n");
    const int cash = stored("Cash");
    for (int video = 1; video <= 4; ++video) {
        play("press WatchMultipleVideosForCoins\nwait 1\n");
        EXPECT_NE(screen().find("Congratulation !"), std::string::npos) << video;
        play("press OnButtonCall\n");
        // The counter wraps after three: the four videos leave 1, 2, 0 and 1.
        EXPECT_EQ(stored("GoldAdCounter", 0), video % 3) << video;
    }
    EXPECT_GT(stored("Cash"), cash);
    // Taken after the fourth video, so it holds whatever the first full round of three paid; the
    // fifth video must leave this sum unchanged.
    const int paid = stored("Cash") - cash;
    play("press WatchMultipleVideosForCoins\nwait 1\npress OnButtonCall\n");
    EXPECT_EQ(stored("Cash") - cash, paid) << "the fifth video only counts";
}

TEST_F(AdScenarioTest, TheSkipButtonAdvancesTheLevelAfterAFinishedVideoAndNotAfterAClosedOne) {
    struct Case {
        const char* policy;
        int levelAfter;
    };
    for (const Case& c : {Case{"close", 0}, Case{"finish", 1}}) {
        std::filesystem::remove_all(data);
        start();
        play(std::string("ads ") + c.policy +
             "\nwait-until TapToStart 20\npress TapToStart\nwait-until ClickOnSkipLevel 10\n"
             "press ClickOnSkipLevel\nwait 3\n");
        // The placement is stored under both policies, so it tells which button asked for the
        // video and not whether a reward followed.
        EXPECT_EQ(session->prefs().getString("RewardedAdPlacement"), "ClickOnSkipLevel_0")
            << c.policy;
        if (c.levelAfter == 0) {
            EXPECT_TRUE(active("ClickOnSkipLevel")) << "the level goes on";
            EXPECT_FALSE(active("TapToStart"));
        } else {
            play("wait-until TapToStart 20\n");
        }
        // The default of 0 lets a level key that was never written count as still being on the
        // first level.
        EXPECT_EQ(stored("BrindlecourtCurrentLevel", 0), c.levelAfter) << c.policy;
        session.reset();
    }
}

TEST_F(AdScenarioTest, TheDialogsVideoButtonClosesItAfterAFinishedVideoAndNotAfterAClosedOne) {
    start();
    play(
        "ads close\n"
        "wait-until TapToStart 20\n"
        "press WatchMultipleVideosForCoins\n"  // closed early: nothing to congratulate
        "wait 1\n");
    // The dialog must stay away here, otherwise the later check that a finished video opens it
    // would prove nothing.
    EXPECT_FALSE(active("GetDialogBox"));
    play("ads finish\npress WatchMultipleVideosForCoins\nwait 1\n");
    ASSERT_TRUE(active("GetDialogBox"));
    play("ads close\npress OnWatchVideo\nwait 1\n");
    EXPECT_TRUE(active("GetDialogBox")) << "a closed double-reward video leaves the dialog open";
    // The placement has changed to the dialog's own although its video was closed, which shows
    // that the button did request a video.
    EXPECT_EQ(session->prefs().getString("RewardedAdPlacement"), "DailyRewardX2Claimed");
    play("ads finish\npress OnWatchVideo\nwait 1\n");
    EXPECT_FALSE(active("GetDialogBox")) << "a watched one presses its button";
}

TEST_F(AdScenarioTest, NoFillAnywhereShowsVideoNotAvailableAndTheToast) {
    start();
    play(
        "ads nofill rewarded\n"
        "wait-until TapToStart 20\n"
        "wait 2\n"
        "press WatchMultipleVideosForCoins\n"
        "wait 1\n");
    const std::string s = screen();
    EXPECT_NE(s.find("Video Not Available"), std::string::npos) << s;
    EXPECT_NE(s.find(R"("toast":"Reward is not Loaded yet")"), std::string::npos) << s;
    // A video that could not be shown must not count towards the three that earn the coins.
    EXPECT_EQ(stored("GoldAdCounter", 0), 0);
    bool toast = false;
    // Any matching toast is enough, since other toasts may be recorded too. Each record must carry
    // a string argument named text, because it is dereferenced and read without a check.
    for (const EventRecord* r : session->events().find("toast", "show"))
        toast |= std::get<std::string>(*r->argument("text")) == "Reward is not Loaded yet";
    EXPECT_TRUE(toast);
}

TEST_F(AdScenarioTest, InterstitialTriggersShowAdsOnTheWayOutOfALevelAndTheMenuHasItsBanner) {
    start();
    play("ads close\n");
    winLevelOne();
    play(
        "wait 3\n"
        "press Nothanks\n"
        "wait-until progressionContinBtn 10\n"
        "wait 4\n"
        "press progressionContinBtn\n"
        "wait 1\n"
        "wait-until TapToStart 20\n");
    std::vector<std::string> interstitials;
    for (const EventRecord* r : session->events().find("game-analytics", "design_event")) {
        const std::string name = std::get<std::string>(*r->argument("name"));
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test.
        if (name.rfind("ADS_INTER_", 0) == 0) interstitials.push_back(name);
    }
    // Level 1 (index 0) sends no level-complete interstitial; the loader back to the menu does.
    EXPECT_EQ(interstitials, std::vector<std::string>{"ADS_INTER_Loading"});
    EXPECT_FALSE(session->events().find("mediation-ads", "show_banner").empty());
}

TEST_F(AdScenarioTest, PausingALevelShowsTheBannerAndAPauseInterstitial) {
    start();
    play(
        "ads close\n"
        "wait-until TapToStart 20\n"
        "press TapToStart\n"
        "wait-until ClickOnSkipLevel 10\n"
        "back\n"
        "wait 1\n");
    std::vector<std::string> names;
    for (const EventRecord* r : session->events().find("game-analytics", "design_event"))
        names.push_back(std::get<std::string>(*r->argument("name")));
    auto has = [&](const char* n) {
        return std::find(names.begin(), names.end(), n) != names.end();
    };
    EXPECT_TRUE(has("ADS_INTER_Pause"));
    EXPECT_TRUE(has("QV_Other_Max_Inter_Shown")) << "the mediation interstitial was ready";
    // The events tell only that something was shown at some time; this asks whether the banner is
    // still up while the level is paused.
    EXPECT_TRUE(session->engine().service<MediationAdsSandbox>()->bannerVisible());
}

TEST_F(AdScenarioTest, TheAdCommandDecidesTheAdOnScreenAndIsRefusedWithoutOne) {
    start();
    play("wait-until TapToStart 20\nwait 5\n");  // the app-open ad of the start-up is showing
    ASSERT_TRUE(session->engine().service<AdStage>()->showing());
    play("ad close\n");
    EXPECT_FALSE(session->engine().service<AdStage>()->showing());
    // Parsed and run by hand, because play() would fail the test on the refusal that is expected
    // here.
    ParsedScript again = parseScript("ad finish\n");
    EXPECT_FALSE(session->runAll(again));
    EXPECT_NE(session->error().find("no ad is showing"), std::string::npos);
}

TEST_F(AdScenarioTest, ResumingShowsTheAppOpenAdUntilFourHoursHavePassed) {
    start();
    // The ad shown at start-up and the one on return use the same stage, so showing() tells only
    // that some ad is up.
    play("wait-until TapToStart 20\nbackground\nresume\n");
    ASSERT_TRUE(session->engine().service<AdStage>()->showing()) << "shown on the return";
    play("ad close\n");
    std::filesystem::remove_all(data);
    session.reset();
    start();
    // The clock moves on by four hours before the return, so the app-open ad is too old to show;
    // the six seconds leave time for one to appear if it were going to.
    play("wait-until TapToStart 20\nclock +4\nbackground\nresume\nwait 6\n");
    EXPECT_FALSE(session->engine().service<AdStage>()->showing()) << "expired";
}

}  // namespace
}  // namespace bc::app::test
