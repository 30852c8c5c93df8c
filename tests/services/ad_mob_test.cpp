// The primary network's manager: the app-open ad on return from the background and its rules
// (skipped once after a full-screen ad, never past four hours, never when switched off at
// start-up), and the paid reports of both networks in the analytics fan-out.

#include <gtest/gtest.h>

#include "data/global_constant.h"
#include "platform/sdk/review_sandbox.h"
#include "services/ad_world.h"
#include "services/in_app_review.h"

namespace bc::test {
namespace {

struct AppOpenCase {
    const char* name;
    bool appOpenAtStart;
    double hoursAway;                 // the device clock moves this far before the return
    bool interstitialBefore;          // a full-screen ad was shown (and closed) before the return
    std::vector<bool> shownOnReturn;  // per return from the background, in order
};

class AppOpenTest : public AdWorld, public ::testing::WithParamInterface<AppOpenCase> {
protected:
    ~AppOpenTest() override { GlobalConstant::IsAppOpen = true; }

    int appOpenShows() const {
        int n = 0;
        for (const auto& c : calls(PrimaryAdsSandbox::kSdk)) n += c == "show app-open";
        return n;
    }
    void returnFromBackground() {
        engine.setApplicationPaused(true);
        driver.frames(1);
        engine.setApplicationPaused(false);
        driver.frames(1);
    }
};

TEST_P(AppOpenTest, ReturningFromTheBackgroundShowsTheAppOpenAdByItsRules) {
    const AppOpenCase& c = GetParam();
    GlobalConstant::IsAppOpen = c.appOpenAtStart;
    startAds();
    GlobalConstant::IsAppOpen = true;  // switched on later: the run still has no app-open ad
    EXPECT_EQ(events.find(PrimaryAdsSandbox::kSdk, "load").size(), c.appOpenAtStart ? 3u : 2u);
    if (c.interstitialBefore) {
        admob().ShowInterstitial();
        stage.choose(AdChoice::Close);
        EXPECT_TRUE(admob().isInterstialAdPresent);
    }
    deviceClock.moveHours(c.hoursAway);
    int shown = 0;
    for (size_t i = 0; i < c.shownOnReturn.size(); ++i) {
        returnFromBackground();
        shown += c.shownOnReturn[i];
        EXPECT_EQ(appOpenShows(), shown) << "return " << i;
        EXPECT_FALSE(admob().isInterstialAdPresent) << "each return clears the flag";
        if (stage.showing()) {
            EXPECT_EQ(stage.current()->format, "app-open");
            EXPECT_EQ(calls(MediationAdsSandbox::kSdk).back(), "hide_banner");
            stage.choose(AdChoice::Close);
            EXPECT_EQ(calls(MediationAdsSandbox::kSdk).back(), "show_banner")
                << "the closed app-open ad brings the banner back";
        }
    }
    driver.advance(5);  // the start-up's own show, 5 s after initialisation
    EXPECT_EQ(appOpenShows(), shown) << "the run's one app-open ad is not shown twice";
    EXPECT_EQ(events.find(PrimaryAdsSandbox::kSdk, "load").size(),
              (c.appOpenAtStart ? 3u : 2u) + (c.interstitialBefore ? 1u : 0u))
        << "no app-open reload";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AppOpenTest,
    ::testing::Values(AppOpenCase{"ShownOnReturn", true, 0, false, {true, false}},
                      AppOpenCase{"SkippedOnceAfterAFullScreenAd", true, 0, true, {false, true}},
                      AppOpenCase{"JustBeforeFourHours", true, 3.99, false, {true}},
                      AppOpenCase{"NeverAfterFourHours", true, 4, false, {false, false}},
                      AppOpenCase{"NeverWhenOffAtStartUp", false, 0, false, {false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// The review reaches the real primary ad manager: after a successful review the player's next
// return from the background skips the app-open ad, and the one after shows it again.
TEST_F(AdWorld, ASuccessfulReviewHoldsTheNextAppOpenAdBack) {
    engine.addService<ReviewSandbox>(events, engine.time());
    startAds();
    InAppReview& reviewer = buildOn<InAppReview>("InAppReview");
    auto appOpenShows = [&] {
        int n = 0;
        for (const auto& c : calls(PrimaryAdsSandbox::kSdk)) n += c == "show app-open";
        return n;
    };
    auto returnFromBackground = [&] {
        engine.setApplicationPaused(true);
        driver.frames(1);
        engine.setApplicationPaused(false);
        driver.frames(1);
    };
    reviewer.ShowInGameRating();
    driver.advance(ReviewSandbox::kRequestSeconds + ReviewSandbox::kLaunchSeconds + 1.5);
    ASSERT_FALSE(events.find(ReviewSandbox::kSdk, "flow_done").empty());
    EXPECT_TRUE(admob().isInterstialAdPresent) << "set again a second after the review";
    returnFromBackground();
    EXPECT_EQ(appOpenShows(), 0) << "the return from the review's dialog shows no app-open ad";
    returnFromBackground();
    EXPECT_EQ(appOpenShows(), 1) << "the next return does";
}

TEST_F(AdWorld, TheAppOpenAdShowsFiveSecondsAfterStartUp) {
    startAds();
    EXPECT_FALSE(stage.showing());
    driver.advance(4.2);
    ASSERT_TRUE(stage.showing());
    EXPECT_EQ(stage.current()->format, "app-open");
}

TEST_F(AdWorld, SceneControlsOfThePrimaryNetworkDoWhatTheySayAndNeverCompleteTheBroker) {
    mediation.script("rewarded")->fill = false;
    startAds();
    std::vector<bool> heard;
    profile.RewardedVideo([&](bool r) { heard.push_back(r); }, "2xRewardBtn");
    stage.choose(AdChoice::Close);  // the request's own video, closed early
    heard.clear();

    // No rewarded interstitial held: the mediation manager's rewarded ad is asked for instead,
    // which falls back to the primary rewarded ad.
    admob().ShowRewardedInterstitialAd();
    EXPECT_TRUE(logLines.contains("Rewarded interstitial ad is not ready yet."));
    driver.advance(1);
    admob().RequestAndLoadRewardedInterstitialAd();
    driver.advance(1);
    ASSERT_TRUE(admob().rewardedInterstitialAd);
    admob().ShowRewardedInterstitialAd();
    ASSERT_TRUE(stage.showing());
    EXPECT_EQ(stage.current()->format, "rewarded-interstitial");
    stage.choose(AdChoice::Finish);
    EXPECT_TRUE(logLines.contains("Rewarded interstitial granded a reward: 1"));
    EXPECT_TRUE(heard.empty()) << "this format never completes the broker";

    admob().HideBanner();  // no banner view: nothing happens
    admob().ShowBanner();
    driver.advance(1);
    EXPECT_TRUE(primary.bannerVisible()) << "created at the top right and shown once loaded";
    admob().HideBanner();
    EXPECT_FALSE(primary.bannerVisible());
    EXPECT_FALSE(admob().bannerView) << "the next show requests a new one";

    for (bool fails : {false, true}) {
        primary.inspectorFails = fails;
        admob().OpenAdInspector();
        EXPECT_TRUE(logLines.contains(fails ? "Ad inspector failed to open with error: "
                                            : "Ad inspector opened successfully."));
    }
}

TEST_F(AdWorld, ARewardedAdShownAgainBeforeItsReloadOnlyLogsTheShowError) {
    startAds();
    admob().ShowRewardedAdmob();
    stage.choose(AdChoice::Finish);
    const size_t from = mark();
    admob().ShowRewardedAdmob();  // the reload has not answered: the used ad is handed over again
    EXPECT_FALSE(stage.showing());
    EXPECT_EQ(calls(PrimaryAdsSandbox::kSdk, from),
              (std::vector<std::string>{"show rewarded", "failed_to_show rewarded"}))
        << "and no load is started";
    EXPECT_TRUE(logLines.contains("Rewarded ad failed to show with error: "));
}

TEST_F(AdWorld, WithoutAFanOutOnlyTheBannerStillReportsItsRevenue) {
    mediation.script("rewarded")->fill = false;
    startAds();
    engine.destroy(analytics.gameObject());
    driver.frames(1);
    events.clear();
    admob().ShowRewardedAdmob();
    stage.choose(AdChoice::Finish);
    EXPECT_TRUE(events.find("attribution", "track_ad_revenue").empty())
        << "no report for a full-screen ad without the fan-out";
    admob().ShowBanner();
    driver.advance(1);
    const auto tracked = events.find("attribution", "track_ad_revenue");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(std::get<std::string>(*tracked[0]->argument("source")), "admob_sdk");
}

// ---- paid reports

struct PaidCase {
    const char* name;
    bool mediationFill;
    const char* platform;  // "ad_platform" of the revenue events
    const char* format;    // "ad_format"
    const char* source;    // the attribution record's source
};

class PaidReportTest : public AdWorld, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(PaidReportTest, AWatchedRewardedAdReportsItsRevenueToAnalyticsAndAttribution) {
    const PaidCase& c = GetParam();
    mediation.script("rewarded")->fill = c.mediationFill;
    startAds();
    events.clear();
    profile.RewardedVideo([](bool) {}, "2xRewardBtn");
    stage.choose(AdChoice::Finish);
    std::vector<std::string> formats;
    for (const EventRecord* r : events.find(EventAnalyticsSandbox::kSdk, "log_event")) {
        if (std::get<std::string>(*r->argument("name")) != "paid_ad_impression") continue;
        EXPECT_EQ(std::get<std::string>(*r->argument("ad_platform")), c.platform);
        formats.push_back(std::get<std::string>(*r->argument("ad_format")));
    }
    EXPECT_EQ(formats, std::vector<std::string>{c.format});
    const auto tracked = events.find("attribution", "track_ad_revenue");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(std::get<std::string>(*tracked[0]->argument("source")), c.source);
    EXPECT_NEAR(std::get<double>(*tracked[0]->argument("revenue")), 0.0015, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    BothNetworks, PaidReportTest,
    ::testing::Values(PaidCase{"Mediation", true, "AppLovin", "rewarded", "applovin_max_sdk"},
                      PaidCase{"Primary", false, "Admob", "Admob_Rewarded", "admob_sdk"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bc::test
