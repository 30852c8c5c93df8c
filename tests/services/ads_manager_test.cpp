// The mediation manager: the load back-off and its reset, the interstitial with nothing ready
// anywhere, the rewarded ad's fallback order and outcomes on both networks, and the banner's
// flags.

#include <gtest/gtest.h>

#include <cmath>

#include "services/ad_world.h"

namespace bc::test {
namespace {

using Strings = std::vector<std::string>;

// The helpers read the waits from the recorded load requests instead of the manager's counters.
// They see only records made since the last events.clear().
class AdsManagerTest : public AdWorld {
protected:
    // Real times of the mediation SDK's load requests of one format.
    std::vector<double> loadTimes(const char* format) const {
        std::vector<double> out;
        // Each mediation load record must carry a text "format" argument, because it is
        // dereferenced and read here without a check.
        for (const EventRecord* r : events.find(MediationAdsSandbox::kSdk, "load")) {
            if (std::get<std::string>(*r->argument("format")) == format) out.push_back(r->t);
        }
        return out;
    }
    std::vector<double> gaps(const char* format) const {
        const auto t = loadTimes(format);
        std::vector<double> out;
        // Starting at 1 pairs each request with the one before it, so six loads give five gaps and
        // zero or one load gives none.
        for (size_t i = 1; i < t.size(); ++i) out.push_back(t[i] - t[i - 1]);
        return out;
    }
};

// A gap runs from request to request: the load's latency until it fails, then the wait. The waits
// double from 2 to 32 s and add up to 62 s, so the limit of 80 must also cover five latencies.
TEST_F(AdsManagerTest, FailedLoadsRetryAfter2To32SecondsAndASuccessResetsTheDelay) {
    struct Case {
        const char* format;
        // A pointer to member lets one loop check both formats' separate counters.
        int AdsManager::*attempts;
    };
    const Case cases[] = {{"interstitial", &AdsManager::interstitialRetryAttempt},
                          {"rewarded", &AdsManager::rewardedRetryAttempt}};
    // Set before startAds(), because the first loads go out and are answered during start-up.
    for (const Case& c : cases) mediation.script(c.format)->fill = false;
    startAds();
    // Six loads: the first and five retries; fill comes back before the sixth answers.
    ASSERT_TRUE(driver.runUntil([&] { return loadTimes("rewarded").size() == 6; }, 80));
    for (const Case& c : cases) {
        mediation.script(c.format)->fill = true;
        // This has to be an ASSERT, since the loop below indexes five gaps. Only the rewarded
        // format was waited for above, so it also proves that the interstitial kept the same pace.
        ASSERT_EQ(gaps(c.format).size(), 5u) << c.format;
        const double latency = mediation.script(c.format)->latency;
        const double expected[] = {2, 4, 8, 16, 32};
        for (size_t i = 0; i < 5; ++i)
            EXPECT_NEAR(gaps(c.format)[i], latency + expected[i], 0.05) << c.format << " " << i;
    }
    // Must outlast the latency, so that the sixth load succeeds and clears the counters.
    driver.advance(1);
    for (const Case& c : cases) EXPECT_EQ(ads().*c.attempts, 0) << c.format;

    // Shown and dismissed, the next load fails again: back to a 2 s wait.
    for (const Case& c : cases) mediation.script(c.format)->fill = false;
    // Nothing in this test calls stage.choose(), so the policy has to dismiss both ads.
    stage.setPolicy(AdPolicy::Close);
    ads().ShowInterstitial("Pause");
    // Lets the interstitial leave the stage before the rewarded ad needs it.
    driver.advance(0.1);
    ads().ShowRewardedAd();
    // With a latency of 0.5 s, for example, the reload fails at 0.5 s, the retry goes out at 2.5 s
    // and would answer at 3.0 s. At 2.8 s the retry is recorded but its own failure is not yet
    // counted.
    driver.advance(2.8);  // past the retry, before it answers
    for (const Case& c : cases) {
        // One failure since the reset. A counter that had kept its old value would be higher, and
        // the last gap would be far longer than latency + 2.
        EXPECT_EQ(ads().*c.attempts, 1) << c.format;
        EXPECT_NEAR(gaps(c.format).back(), mediation.script(c.format)->latency + 2, 0.05)
            << c.format;
    }
}

TEST_F(AdsManagerTest, AnInterstitialWithNothingReadyAnywhereReportsBothFailuresAndLoads) {
    mediation.script("interstitial")->fill = false;
    primary.script("interstitial")->fill = false;
    startAds();
    // Drops the start-up records so that the lists below can be compared exactly.
    events.clear();
    ads().ShowInterstitial("Pause");
    // The request is reported first, then the failures in the order in which the networks are
    // tried.
    const Strings expected{"ADS_INTER_Pause", "QV_Other_Max_Inter_Failed",
                           "QV_Other_Admob_Inter_Failed"};
    EXPECT_EQ(eventNames(), expected);
    EXPECT_EQ(designNames(), expected);
    // No time passes after the call, so the missed show itself asks the primary network for a new
    // ad.
    EXPECT_EQ(calls(PrimaryAdsSandbox::kSdk), Strings{"load interstitial"});
    EXPECT_FALSE(stage.showing());
    EXPECT_FALSE(admob().isInterstialAdPresent);
}

TEST_F(AdsManagerTest, AnInterstitialComesFromTheMediationNetworkFirstThenThePrimary) {
    startAds();
    ads().ShowInterstitial("LevelComplete");
    ASSERT_TRUE(stage.showing());
    EXPECT_EQ(stage.current()->sdk, MediationAdsSandbox::kSdk);
    // The flag lives on the primary network's manager, yet a mediation interstitial sets it too.
    EXPECT_TRUE(admob().isInterstialAdPresent);
    stage.choose(AdChoice::Close);
    // Taken after start-up, so the first primary load cannot satisfy the reload check at the end.
    const size_t from = mark();
    ads().ShowInterstitial("LevelComplete");  // the mediation reload has not answered yet
    ASSERT_TRUE(stage.showing());
    EXPECT_EQ(stage.current()->sdk, PrimaryAdsSandbox::kSdk);
    stage.choose(AdChoice::Close);
    driver.advance(1);
    EXPECT_TRUE(asked(PrimaryAdsSandbox::kSdk, "load interstitial", from))
        << "the closed primary interstitial loads the next";
}

// Availability, visibility and _isBannerShowing are separate states. Hiding changes the first two
// but does not unload the banner.
TEST_F(AdsManagerTest, HidingTheBannerClearsItsReadyFlagAndTheFirstToggleShowsItAgain) {
    startAds();
    EXPECT_TRUE(mediation.bannerLoaded());
    EXPECT_TRUE(ads().IsBannerAdAvailable());
    ads().ShowBanner();
    EXPECT_TRUE(mediation.bannerVisible());
    ads().HideBanner();
    EXPECT_FALSE(ads().IsBannerAdAvailable()) << "even though the banner is still loaded";
    EXPECT_TRUE(mediation.bannerLoaded());
    EXPECT_FALSE(mediation.bannerVisible());

    ads().ShowBanner();
    const size_t from = mark();
    // The toggle goes by _isBannerShowing, not by what is on screen. With the flag false it shows
    // the visible banner once more and sets the flag, and only the second toggle hides it.
    ads().ToggleBannerVisibility();  // the plain show left _isBannerShowing false
    EXPECT_EQ(calls(MediationAdsSandbox::kSdk, from), Strings{"show_banner"});
    EXPECT_TRUE(ads()._isBannerShowing);
    ads().ToggleBannerVisibility();
    EXPECT_FALSE(mediation.bannerVisible());
    ads().DestroyBanner();
    EXPECT_FALSE(ads().IsBannerAdAvailable());
}

// ---- rewarded: who shows it and what the broker hears

struct RewardedCase {
    // Becomes the test's name suffix, so it must be unique and use only characters that gtest
    // accepts.
    const char* name;
    bool mediationFill;
    bool primaryFill;
    AdChoice choice;
    const char* shownBy;  // nullptr: nothing could be shown
    // Holds one entry per call: empty means the callback never ran, while "false" means it ran and
    // refused the reward.
    Strings outcomes;     // what the request's callback heard
    bool appOpenSkipped;  // isInterstialAdPresent afterwards
    // Read only when an ad was shown. The case with nothing to show checks for a primary load by
    // itself.
    bool reloads;         // a new load starts at once
};

class RewardedAdTest : public AdWorld, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedAdTest, FallsBackInOrderAndPaysOnlyAWatchedVideo) {
    const RewardedCase& c = GetParam();
    mediation.script("rewarded")->fill = c.mediationFill;
    primary.script("rewarded")->fill = c.primaryFill;
    startAds();
    Strings heard;
    // Marks the end of the start-up loads, so only loads caused by this request count below.
    const size_t from = mark();
    profile.RewardedVideo([&](bool r) { heard.push_back(r ? "true" : "false"); }, "ReviveButton");
    if (c.shownBy) {
        ASSERT_TRUE(stage.showing());
        // The std::string makes this a comparison of texts, not of pointers.
        EXPECT_EQ(stage.current()->sdk, std::string(c.shownBy));
        EXPECT_TRUE(stage.current()->rewarded);
        stage.choose(c.choice);
        // Checked before time advances, so a reload that came only after a delay would not count.
        EXPECT_EQ(asked(c.shownBy, "load rewarded", from), c.reloads);
    } else {
        EXPECT_FALSE(stage.showing());
        EXPECT_EQ(toast.visibleText(), "Reward is not Loaded yet");
        EXPECT_TRUE(asked(PrimaryAdsSandbox::kSdk, "load rewarded", from));
    }
    // Leaves a moment for a late callback, so an empty list does not just mean that the test
    // looked too early.
    driver.advance(0.1);
    EXPECT_EQ(heard, c.outcomes);
    EXPECT_EQ(admob().isInterstialAdPresent, c.appOpenSkipped);
}

// The networks differ when no reward is earned. Mediation stays silent on an early close, while
// the primary network answers "false". After a failed display, mediation reloads and leaves the
// flag set, while the primary network does neither. The last row's choice is never used, because
// nothing reaches the stage.
INSTANTIATE_TEST_SUITE_P(
    BothNetworks, RewardedAdTest,
    ::testing::Values(
        RewardedCase{"MediationFinished",
                     true,
                     true,
                     AdChoice::Finish,
                     MediationAdsSandbox::kSdk,
                     {"true"},
                     true,
                     true},
        RewardedCase{"MediationClosedEarly",
                     true,
                     true,
                     AdChoice::Close,
                     MediationAdsSandbox::kSdk,
                     {},
                     true,
                     true},
        RewardedCase{"MediationFailedToDisplay",
                     true,
                     true,
                     AdChoice::Fail,
                     MediationAdsSandbox::kSdk,
                     {},
                     true,
                     true},
        RewardedCase{"PrimaryFinished",
                     false,
                     true,
                     AdChoice::Finish,
                     PrimaryAdsSandbox::kSdk,
                     {"true"},
                     true,
                     true},
        RewardedCase{"PrimaryClosedEarlyPaysNothing",
                     false,
                     true,
                     AdChoice::Close,
                     PrimaryAdsSandbox::kSdk,
                     {"false"},
                     false,
                     true},
        RewardedCase{"PrimaryFailedToDisplayIsOnlyLogged",
                     false,
                     true,
                     AdChoice::Fail,
                     PrimaryAdsSandbox::kSdk,
                     {},
                     false,
                     false},
        RewardedCase{
            "NothingAnywhere", false, false, AdChoice::Finish, nullptr, {"false"}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ALaterCopyKeepsTheFirstAndRunsItsOwnStartUp) {
    startAds();
    AdsManager* first = &ads();
    AdMob* firstAdMob = &admob();
    // The identifiers and the key stay out of the ad networks' records from the start.
    for (const auto& r : events.records()) {
        if (r.sdk != MediationAdsSandbox::kSdk && r.sdk != PrimaryAdsSandbox::kSdk) continue;
        EXPECT_EQ(r.toJson().find(std::string(86, 'k')), std::string::npos) << r.toJson();
        EXPECT_EQ(r.toJson().find("0123456789abcdef0123456789abcdef"), std::string::npos);
    }
    // The counts below then cover the second start-up alone. Each "1" is the copy's own call.
    events.clear();
    engine.build([&] { scenes::buildAdObjects(engine, settings()); });
    driver.advance(1.5);
    EXPECT_EQ(&ads(), first);
    EXPECT_EQ(&admob(), firstAdMob);
    EXPECT_EQ(engine.findObjectsOfType<AdsManager>().size(), 2u) << "the copy is not removed";
    EXPECT_EQ(engine.findObjectsOfType<AdMob>().size(), 2u);
    EXPECT_EQ(events.find(GameAnalyticsSandbox::kSdk, "initialize").size(), 1u);
    EXPECT_EQ(events.find(MediationAdsSandbox::kSdk, "set_sdk_key").size(), 1u);
    EXPECT_EQ(events.find(MediationAdsSandbox::kSdk, "initialize").size(), 1u);
    EXPECT_EQ(events.find(PrimaryAdsSandbox::kSdk, "initialize").size(), 1u);
    EXPECT_TRUE(events.find(MediationAdsSandbox::kSdk, "initialized").empty())
        << "the started SDK raises no second start-up, so no format is set up twice";
    std::vector<bool> heard;
    profile.RewardedVideo([&](bool r) { heard.push_back(r); }, "ReviveButton");
    // The choice is made once, so a callback registered by both copies would show up as a second
    // entry.
    stage.choose(AdChoice::Finish);
    EXPECT_EQ(heard, std::vector<bool>{true}) << "one watched video, one completion";
    for (const auto& r : events.records()) {
        if (r.sdk != MediationAdsSandbox::kSdk && r.sdk != PrimaryAdsSandbox::kSdk) continue;
        // These texts repeat the values in AdWorld::settings(). Change them together, or the
        // search looks for texts that no longer occur and passes without testing anything.
        for (const std::string& secret :
             {std::string(86, 'k'), std::string("00000000000000aa"),
              std::string("00000000000000bb"), std::string("p-rewarded"),
              std::string("0123456789abcdef0123456789abcdef")}) {
            EXPECT_EQ(r.toJson().find(secret), std::string::npos) << r.toJson();
        }
    }
}

}  // namespace
}  // namespace bc::test
