/*
 * Checks how one analytics call fans out to event analytics, game analytics and attribution, which
 * the sandboxes record in a shared, ordered event list. Tests call the manager and then compare
 * record order, names and arguments, along with the log lines. Because the comparisons are exact,
 * loops clear the list before each case. Progression events also depend on the backend component's
 * started flag, and revenue reports can run with just an engine and no manager. The last test
 * covers the static instance, which passes to the newest manager across scene loads.
 */
#include "services/analytics_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/profile_fixture.h"
#include "services/firebasecall.h"

namespace bc::test {
namespace {

using Strings = std::vector<std::string>;

class AnalyticsManagerTest : public ProfileFixture {
protected:
    AnalyticsManager& analytics = makeFanOut();

    // Fetches the one record expected for a call. With none, the count check fails and a static
    // empty record is returned, so the reference stays valid. With several, the check also fails
    // and the first is returned.
    const EventRecord& only(const char* sdk, const char* call) {
        auto found = events.find(sdk, call);
        EXPECT_EQ(found.size(), 1u) << sdk << " " << call;
        static const EventRecord none;
        return found.empty() ? none : *found.front();
    }
};

TEST_F(AnalyticsManagerTest, EachFamilyPrefixesTheTextForBothSdksEventAnalyticsFirst) {
    struct Family {
        // std::function can hold a pointer to a member function and takes the object as its first
        // argument, so one loop can drive all five operations.
        std::function<void(AnalyticsManager&, std::string_view)> combined;
        const char* name;
    };
    const Family families[] = {
        {&AnalyticsManager::CustomBtnEvent, "QV_BTN_PauseBtn"},
        {&AnalyticsManager::CustomScreenEvent, "QV_SCREEN_PauseBtn"},
        {&AnalyticsManager::CustomOtherEvent, "QV_Other_PauseBtn"},
        {&AnalyticsManager::VideoEvent, "ADS_REWARDED_PauseBtn"},
        {&AnalyticsManager::InterstitialEvent, "ADS_INTER_PauseBtn"},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(f.name);
        events.clear();
        logLines.clear();
        f.combined(analytics, "PauseBtn");
        // Stops the test before the two indexed reads below if a record is missing.
        ASSERT_EQ(events.records().size(), 2u);
        EXPECT_EQ(events.records()[0].sdk, "event-analytics");
        EXPECT_EQ(events.records()[1].sdk, "game-analytics");
        EXPECT_EQ(eventNames(), Strings{f.name});
        EXPECT_EQ(designNames(), Strings{f.name});
        // The log line adds the SDK's mark before the full name, as in "FB_QV_BTN_PauseBtn".
        EXPECT_TRUE(logLines.contains(std::string("FB_") + f.name));
        EXPECT_TRUE(logLines.contains(std::string("GA_") + f.name));
    }
}

// Both lists are compared whole, so a call that leaked to the other SDK would add a name and fail.
TEST_F(AnalyticsManagerTest, SingleSdkOperationsReachOnlyTheirSdk) {
    analytics.FB_CustomOtherEvent("Internet_Available");
    analytics.GA_InterstitialEvent("Death");
    EXPECT_EQ(eventNames(), Strings{"QV_Other_Internet_Available"});
    EXPECT_EQ(designNames(), Strings{"ADS_INTER_Death"});
}

TEST_F(AnalyticsManagerTest, ProgressionBeforeTheBackendStartsReachesOnlyGameAnalytics) {
    // Kind 1 at level 12 gives game analytics two records: a progression event with status 1 and
    // name "12", and a design event "QV_LVL_Start12".
    analytics.ProgressionEvent(1, 12);
    EXPECT_TRUE(eventNames().empty());
    const EventRecord& progression = only("game-analytics", "progression_event");
    EXPECT_EQ(std::get<int64_t>(*progression.argument("status")), 1);
    EXPECT_EQ(std::get<std::string>(*progression.argument("name")), "12");
    EXPECT_EQ(designNames(), Strings{"QV_LVL_Start12"});
    EXPECT_TRUE(logLines.contains("GA_ProgressionEvent :QV_LVL_Start12"));

    // A backend component that has not switched event analytics on yet.
    buildOn<firebasecall>("firebasecall");
    // The component now exists but its flag is still off, so its presence alone must not open
    // event analytics.
    analytics.ProgressionEvent(2, 12);
    EXPECT_TRUE(eventNames().empty());
}

TEST_F(AnalyticsManagerTest, ProgressionKindsOutsideOneToFiveHaveAnEmptyName) {
    // Sets the flag by hand, so the events reach both SDKs without running the backend start-up.
    buildOn<firebasecall>("firebasecall").firebaseInitialized = true;
    struct Case {
        int id;
        const char* name;
    };
    // An unknown kind is still sent, not dropped. Kind 0 at level 3 is named just "3", and its raw
    // number still goes out as the status.
    const Case cases[] = {{1, "QV_LVL_Start"},
                          {2, "QV_LVL_Complete"},
                          {3, "QV_LVL_Fail"},
                          {4, "QV_LVL_Tie"},
                          {5, "QV_LVL_Retry"},
                          {0, ""},
                          {6, ""},
                          {7, ""},
                          {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Needed for each case, because only() accepts exactly one progression event.
        events.clear();
        analytics.ProgressionEvent(c.id, 3);
        const std::string expected = std::string(c.name) + "3";
        EXPECT_EQ(eventNames(), Strings{expected});
        EXPECT_EQ(designNames(), Strings{expected});
        const EventRecord& progression = only("game-analytics", "progression_event");
        EXPECT_EQ(std::get<int64_t>(*progression.argument("status")), c.id);
        EXPECT_EQ(std::get<std::string>(*progression.argument("name")), "3");
    }
    // The log is not cleared in the loop, so the line from kind 5 is still there.
    EXPECT_TRUE(logLines.contains("FB_ProgressionEvent :QV_LVL_Retry3"));
}

// The parameters of a log_event record, as name=value texts in order (after the event name).
Strings parameters(const EventRecord& r) {
    Strings out;
    // Starts at 1 because argument 0 is the event name.
    for (size_t i = 1; i < r.arguments.size(); ++i) {
        const auto& a = r.arguments[i];
        if (const auto* text = std::get_if<std::string>(&a.value)) {
            out.push_back(a.name + "=" + *text);
        } else {
            // Numbers are masked to keep their formatting out of the comparison. Callers check the
            // exact value separately.
            out.push_back(a.name + "=<number>");
        }
    }
    return out;
}

TEST_F(AnalyticsManagerTest, PrimaryNetworkRevenueIsTheSinglePrecisionQuotientWidened) {
    // 1500 micros is 0.0015, but the nearest float widened to double is 0.001500000013038516. The
    // comparison is exact, so doing the division in double would fail here.
    EXPECT_EQ(AnalyticsManager::MicrosToRevenue(1500), 0.001500000013038516);
    analytics.Revenue_ReportAdmob(AdValue{1500, "EUR"}, "Rewarded");

    // Two event-analytics records and one attribution record.
    ASSERT_EQ(events.records().size(), 3u);
    EXPECT_EQ(eventNames(), (Strings{"ad_impression", "paid_ad_impression"}));
    for (const EventRecord* r : events.find("event-analytics", "log_event")) {
        EXPECT_EQ(parameters(*r),
                  (Strings{"ad_platform=Admob", "ad_source=Simple Admob",
                           "ad_format=Admob_Rewarded", "value=<number>", "currency=EUR"}));
        EXPECT_EQ(std::get<double>(*r->argument("value")), 0.001500000013038516);
    }
    // Attribution comes last and always books US dollars.
    const EventRecord& tracked = events.records()[2];
    // The amount is the same as in the events and is not converted: 1500 micros of EUR are booked
    // as the same number of USD.
    EXPECT_EQ(tracked.sdk, "attribution");
    EXPECT_EQ(std::get<std::string>(*tracked.argument("source")), "admob_sdk");
    EXPECT_EQ(std::get<double>(*tracked.argument("revenue")), 0.001500000013038516);
    EXPECT_EQ(std::get<std::string>(*tracked.argument("currency")), "USD");
    // argument() returns null for a name the record lacks, so the primary network sends neither
    // field.
    EXPECT_EQ(tracked.argument("network"), nullptr);
    EXPECT_EQ(tracked.argument("unit"), nullptr);
    EXPECT_TRUE(logLines.contains("EnterAdmob0.001500000013038516"));
}

TEST_F(AnalyticsManagerTest, MediationRevenueTracksAttributionFirstAndSendsDollars) {
    AdImpressionInfo info;
    info.revenue = 0.0123;
    info.networkName = "NetworkA";
    info.adUnitIdentifier = "unit-7";
    info.adFormat = "REWARDED";
    // No instance needed: ad callbacks are registered before any fan-out exists.
    AnalyticsManager::instance.reset();
    // The engine is passed in, because with the instance empty there is no manager to supply one.
    AnalyticsManager::Revenue_ReportMax(engine, "unit-7", info);

    ASSERT_EQ(events.records().size(), 3u);
    // Attribution is record 0 here, whereas the primary network's report puts it last.
    const EventRecord& tracked = events.records()[0];
    EXPECT_EQ(tracked.sdk, "attribution");
    EXPECT_EQ(std::get<std::string>(*tracked.argument("source")), "applovin_max_sdk");
    EXPECT_EQ(std::get<double>(*tracked.argument("revenue")), 0.0123);
    EXPECT_EQ(std::get<std::string>(*tracked.argument("currency")), "USD");
    EXPECT_EQ(std::get<std::string>(*tracked.argument("network")), "NetworkA");
    EXPECT_EQ(std::get<std::string>(*tracked.argument("unit")), "unit-7");
    EXPECT_EQ(eventNames(), (Strings{"ad_impression", "paid_ad_impression"}));
    for (const EventRecord* r : events.find("event-analytics", "log_event")) {
        EXPECT_EQ(parameters(*r),
                  (Strings{"ad_platform=AppLovin", "ad_source=NetworkA", "ad_unit_name=unit-7",
                           "ad_format=REWARDED", "value=<number>", "currency=USD"}));
        // Unlike the primary network's value, this one arrives as a double and must pass through
        // unchanged.
        EXPECT_EQ(std::get<double>(*r->argument("value")), 0.0123);
    }
    EXPECT_TRUE(logLines.contains("EnterMax"));
}

TEST_F(AnalyticsManagerTest, MissingSdksSkipTheirPartOnly) {
    // A second engine without any SDK services, so only the log can show that the calls ran.
    Engine bare{clock};
    MemoryLogSink bareLog{bare.log()};
    bare.build([&] {
        bare.createObject("Analytics").addComponent<AnalyticsManager>().CustomBtnEvent("X");
    });
    AnalyticsManager::Revenue_ReportAdmob(bare, AdValue{10, "USD"}, "Banner");
    EXPECT_TRUE(bareLog.contains("FB_QV_BTN_X"));
    EXPECT_TRUE(bareLog.contains("EnterAdmob"));
}

TEST_F(AnalyticsManagerTest, NewestFanOutWinsAndDestroysTheOlder) {
    EXPECT_EQ(AnalyticsManager::instance.get(), &analytics);
    // The older one survives scene loads here, so only the takeover can remove it.
    engine.dontDestroyOnLoad(analytics.gameObject());
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    const Ref<AnalyticsManager> older(&analytics);
    engine.scenes().registerScene("MainMenu", [](Engine& e) {
        e.createObject("SceneAnalytics").addComponent<AnalyticsManager>();
    });
    ASSERT_TRUE(engine.scenes().loadScene("MainMenu"));
    driver.frames(2);
    EXPECT_FALSE(older);
    ASSERT_TRUE(AnalyticsManager::instance);
    EXPECT_EQ(AnalyticsManager::instance->gameObject().name(), "SceneAnalytics");

    // A reload brings a fresh one again; the instance never reads empty after the switch.
    const Ref<AnalyticsManager> second = AnalyticsManager::instance;
    ASSERT_TRUE(engine.scenes().loadScene("MainMenu"));
    driver.frames(1);
    EXPECT_FALSE(second);
    ASSERT_TRUE(AnalyticsManager::instance);
    AnalyticsManager::instance->CustomScreenEvent("MainMenuOpen");
    // A single entry shows that just one manager reported the event.
    EXPECT_EQ(designNames(), Strings{"QV_SCREEN_MainMenuOpen"});
}

}  // namespace
}  // namespace bc::test
