/*
 * Exercises the handoff between a request for a rewarded video and its result. RewardedVideo()
 * stores the caller's callback and the placement, reports the request and asks the mediation
 * manager for an ad; ActionVideo() later passes the result to that callback and reports it. There
 * is a single callback slot: a newer request overwrites it, and a completion does not empty it.
 * The tests call ActionVideo() themselves in place of a finished ad.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/controller.h"
#include "data/profile_fixture.h"

namespace bc::test {
namespace {

using Strings = std::vector<std::string>;

class RewardedVideoTest : public ProfileFixture {
protected:
    Controller& profile = makeProfile();
    AnalyticsManager& analytics = makeFanOut();
    std::vector<std::string> outcomes;  // "<who>:<result>"

    // who is captured by value because the callback outlives this call. recorder("revive") run
    // with true appends "revive:1".
    std::function<void(bool)> recorder(std::string who) {
        return [this, who](bool result) { outcomes.push_back(who + (result ? ":1" : ":0")); };
    }
};

TEST_F(RewardedVideoTest, RequestWithoutAMediationManagerIsReportedAndStaysPending) {
    profile.RewardedVideo(recorder("revive"), "ReviveButton");
    driver.advance(5);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(prefs.getString("RewardedAdPlacement"), "ReviveButton");
    EXPECT_EQ(eventNames(), Strings{"ADS_REWARDED_ReviveButton"});
    EXPECT_EQ(designNames(), Strings{"ADS_REWARDED_ReviveButton"});
    // Still pending: a later completion reaches it.
    profile.ActionVideo(true);
    EXPECT_EQ(outcomes, Strings{"revive:1"});
}

TEST_F(RewardedVideoTest, EachRequestAsksTheMediationManagerOnce) {
    int shown = 0;
    standIns.adsManagerShowRewardedAd = [&] { ++shown; };
    profile.RewardedVideo(recorder("a"), "OnZoomUpgrade");
    profile.RewardedVideo(recorder("b"), "Gold50");
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(prefs.getString("RewardedAdPlacement"), "Gold50");
}

TEST_F(RewardedVideoTest, OnlyTheLatestCallbackHearsACompletionAndKeepsHearing) {
    profile.RewardedVideo(recorder("first"), "2xRewardBtn");
    profile.RewardedVideo(recorder("second"), "EarnButtonRewarded");
    profile.ActionVideo(true);
    profile.ActionVideo(true);  // a second ad without a new request
    EXPECT_EQ(outcomes, (Strings{"second:1", "second:1"}));
    EXPECT_EQ(eventNames(), (Strings{"ADS_REWARDED_2xRewardBtn", "ADS_REWARDED_EarnButtonRewarded",
                                     "ADS_REWARDED_Completed", "ADS_REWARDED_Completed"}));
}

TEST_F(RewardedVideoTest, CompletionWithoutARequestOnlyReports) {
    profile.ActionVideo(true);
    profile.ActionVideo(false);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(designNames(), (Strings{"ADS_REWARDED_Completed", "ADS_REWARDED_Failed"}));
}

TEST_F(RewardedVideoTest, EmptyPlacementIsReportedAsThePrefixAlone) {
    profile.RewardedVideo(recorder("x"), "");
    EXPECT_EQ(eventNames(), Strings{"ADS_REWARDED_"});
    EXPECT_TRUE(prefs.hasKey("RewardedAdPlacement"));
    // An absent key would return the fallback, so an empty result means that an empty string was
    // really stored.
    EXPECT_EQ(prefs.getString("RewardedAdPlacement", "unset"), "");
}

TEST_F(RewardedVideoTest, CallbackMayPlaceTheNextRequestWhileItRuns) {
    // The first reward immediately asks for another video, replacing itself mid-call.
    std::string big(200, 'z');  // captured state that must survive the replacement
    // The callback reads big again after replacing itself. If the broker ran the stored function
    // in place, the replacement would destroy captures still in use. The first completion yields
    // "z:1" and "z:after", the second reaches the new callback.
    profile.RewardedVideo(
        [this, big](bool result) {
            outcomes.push_back(big.substr(0, 1) + (result ? ":1" : ":0"));
            profile.RewardedVideo(recorder("next"), "Gold100");
            outcomes.push_back(big.substr(0, 1) + ":after");
        },
        "Gold50");
    profile.ActionVideo(true);
    profile.ActionVideo(true);
    EXPECT_EQ(outcomes, (Strings{"z:1", "z:after", "next:1"}));
}

TEST_F(RewardedVideoTest, BrokerWorksUnchangedWithoutAnalytics) {
    engine.destroy(analytics);
    driver.frames(1);
    ASSERT_FALSE(AnalyticsManager::instance);
    // Cleared once the analytics object is gone, so the empty log at the end covers just the
    // request and its completion.
    events.clear();
    profile.RewardedVideo(recorder("x"), "FreeCash100");
    profile.ActionVideo(true);
    EXPECT_EQ(outcomes, Strings{"x:1"});
    EXPECT_TRUE(events.records().empty());
}

TEST_F(RewardedVideoTest, PendingRequestSurvivesASceneReload) {
    engine.scenes().registerScene("MainMenu", [](Engine& e) {
        // The reloaded scene brings its own controller. The pending callback survives because the
        // first controller stays registered and this copy does not take its place.
        e.createObject("ProfileCopy").addComponent<Controller>();
        e.createObject("Analytics").addComponent<AnalyticsManager>();
    });
    profile.RewardedVideo(recorder("skip"), "ClickOnSkipLevel_1");
    ASSERT_TRUE(engine.scenes().loadScene("MainMenu"));
    driver.frames(2);
    ASSERT_EQ(Controller::Instance.get(), &profile);
    Controller::Instance->ActionVideo(true);
    EXPECT_EQ(outcomes, Strings{"skip:1"});
    EXPECT_EQ(eventNames().back(), "ADS_REWARDED_Completed");
}

}  // namespace
}  // namespace bc::test
