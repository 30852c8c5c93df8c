// The backend start-up: the dependency check, event analytics switched on, the remote defaults
// and the fetch with its outcomes copied into the app-open flag, the connection reported once,
// and a later copy running the start-up again.

#include "services/firebasecall.h"

#include <gtest/gtest.h>

#include "backend_world.h"

namespace bc::test {
namespace {

using Strings = std::vector<std::string>;

class FirebasecallTest : public BackendWorld {
protected:
    // Long enough for the check, the defaults, the fetch and the activation.
    void startUp() { driver.advance(1.0, kFps); }
};

TEST_F(FirebasecallTest, StartUpSwitchesAnalyticsOnThenFetchesFreshValuesAndAppliesThem) {
    // The remote value opposes the default of true sent with set_defaults, so a false flag at the
    // end can only have come through the fetch.
    backend.setRemoteValue("IsAppOpen", false);
    buildBackend();
    ASSERT_TRUE(firebasecall::Instance);
    EXPECT_FALSE(firebasecall::Instance->firebaseInitialized);  // the check is asynchronous
    EXPECT_EQ(firebasecall::Instance->dependencyStatus, DependencyStatus::UnavailableOther);
    startUp();

    EXPECT_TRUE(firebasecall::Instance->firebaseInitialized);
    EXPECT_EQ(firebasecall::Instance->dependencyStatus, DependencyStatus::Available);
    EXPECT_FALSE(GlobalConstant::IsAppOpen);
    // Collection has to be enabled before the property and the events go out. The two log_event
    // calls are the ones named by eventNames() below.
    EXPECT_EQ(calls(EventAnalyticsSandbox::kSdk),
              (Strings{"collection_enabled", "user_property", "log_event", "log_event"}));
    const EventRecord& property = *events.find(EventAnalyticsSandbox::kSdk, "user_property")[0];
    EXPECT_EQ(std::get<std::string>(*property.argument("name")), "sign_up_method");
    EXPECT_EQ(std::get<std::string>(*property.argument("value")), "Google");
    EXPECT_EQ(eventNames(), (Strings{"level_start", "QV_Other_Internet_Available"}));
    // The sequence is a chain of dependencies: the default instance is asked for only after the
    // check has answered, the defaults are in place before the fetch, the fetch status is read
    // through config_info before activation is decided, and get_value follows activate because
    // fetched values are not served until they are activated.
    EXPECT_EQ(
        calls(BackendSandbox::kSdk),
        (Strings{"check_dependencies", "dependencies_checked", "default_instance", "set_defaults",
                 "fetch", "fetch_done", "config_info", "activate", "get_value"}));
    const EventRecord& defaults = *events.find(BackendSandbox::kSdk, "set_defaults")[0];
    EXPECT_EQ(std::get<bool>(*defaults.argument("IsAppOpen")), true);
    const EventRecord& fetch = *events.find(BackendSandbox::kSdk, "fetch")[0];
    // An expiration of zero makes Remote Config treat cached values as stale, so the fetch goes to
    // the service.
    EXPECT_EQ(std::get<double>(*fetch.argument("cache_expiration")), 0.0);
    EXPECT_TRUE(crashes.reportsUncaughtExceptionsAsFatal());
    for (const char* line : {"Enabling data collection.", "Set user properties.",
                             "Fetching data...", "Fetch completed successfully!",
                             "Remote data loaded and ready (last fetch time", "Current Data:"}) {
        EXPECT_TRUE(logLines.contains(line)) << line;
    }
}

TEST_F(FirebasecallTest, ProgressionEventsReachEventAnalyticsOnceTheBackendIsUp) {
    buildBackend();
    AnalyticsManager& analytics = *AnalyticsManager::instance;
    // Sent while the dependency check is still outstanding. GameAnalytics takes it and event
    // analytics does not, so the totals below differ: 2 progression events there against 3 logged
    // events here, two from the start-up and one for the completion.
    analytics.ProgressionEvent(1, 12);
    startUp();
    analytics.ProgressionEvent(2, 12);
    // The start before the switch-on is dropped, not queued.
    EXPECT_EQ(count(EventAnalyticsSandbox::kSdk, "log_event"), 3u);  // level_start, internet
    EXPECT_EQ(eventNames().back(), "QV_LVL_Complete12");
    EXPECT_EQ(count(GameAnalyticsSandbox::kSdk, "progression_event"), 2u);
}

// taskLine comes from how the fetch task ended, statusLine from the status read afterwards. They
// are kept apart because they can disagree: with Pending the task counts as completed while
// nothing is applied.
struct FetchCase {
    FetchOutcome outcome;
    const char* taskLine;
    const char* statusLine;  // nullptr: none
    bool applied;
};

class FetchOutcomes : public FirebasecallTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchOutcomes, OnlyASuccessfulFetchChangesTheAppOpenFlag) {
    const FetchCase c = GetParam();
    backend.setRemoteValue("IsAppOpen", false);
    backend.setFetchOutcome(c.outcome);
    buildBackend();
    startUp();
    EXPECT_TRUE(logLines.contains(c.taskLine));
    // Every status line is tested in every case, so a wrong extra line fails just like a missing
    // one. For Throttled only the first may appear; for Invalid none may.
    for (const char* line : {"Fetch throttled until ", "Fetch failed for unknown reason",
                             "Latest Fetch call still pending.", "Remote data loaded"}) {
        // The null test has to come first, since comparing a std::string with a null pointer is
        // undefined.
        const bool expected = (c.statusLine && std::string(line) == c.statusLine) ||
                              (c.applied && std::string(line) == "Remote data loaded");
        EXPECT_EQ(logLines.contains(line), expected) << line;
    }
    // The remote value is false and the flag starts true, so the flag is the reverse of applied:
    // Success gives false, Throttled leaves true.
    EXPECT_EQ(GlobalConstant::IsAppOpen, !c.applied);
    EXPECT_EQ(count(BackendSandbox::kSdk, "activate"), c.applied ? 1u : 0u);
    EXPECT_EQ(count(BackendSandbox::kSdk, "fetch"), 1u);  // no retry
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchOutcomes,
    ::testing::Values(
        FetchCase{FetchOutcome::Success, "Fetch completed successfully!", nullptr, true},
        FetchCase{FetchOutcome::Throttled, "Fetch encountered an error.", "Fetch throttled until ",
                  false},
        FetchCase{FetchOutcome::Error, "Fetch encountered an error.",
                  "Fetch failed for unknown reason", false},
        FetchCase{FetchOutcome::Invalid, "Fetch encountered an error.", nullptr, false},
        FetchCase{FetchOutcome::Pending, "Fetch completed successfully!",
                  "Latest Fetch call still pending.", false},
        FetchCase{FetchOutcome::Canceled, "Fetch canceled.", "Latest Fetch call still pending.",
                  false}));

// before and after differ in each row, so a start-up that left the flag alone would fail all
// three.
struct RemoteCase {
    const char* name;
    std::optional<bool> remote;  // nothing: the service holds no value for the key
    bool before;
    bool after;
};

class RemoteValues : public FirebasecallTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(RemoteValues, TheActivatedValueOrElseTheDefaultBecomesTheFlag) {
    const RemoteCase c = GetParam();
    GlobalConstant::IsAppOpen = c.before;
    // Without a remote value nothing is set at all, so get_value has to fall back on the true that
    // set_defaults supplied.
    if (c.remote) backend.setRemoteValue("IsAppOpen", *c.remote);
    buildBackend();
    startUp();
    EXPECT_EQ(GlobalConstant::IsAppOpen, c.after);
}

INSTANTIATE_TEST_SUITE_P(Values, RemoteValues,
                         ::testing::Values(RemoteCase{"RemoteFalse", false, true, false},
                                           RemoteCase{"RemoteTrue", true, false, true},
                                           RemoteCase{"NoRemoteValue", std::nullopt, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirebasecallTest, UnusableDependenciesLeaveTheBackendOffForTheRun) {
    backend.setDependencyStatus(DependencyStatus::UnavailableUpdaterequired);
    // Set to false so that a fetch made despite the failed check would show up in the flag.
    backend.setRemoteValue("IsAppOpen", false);
    buildBackend();
    startUp();
    EXPECT_FALSE(firebasecall::Instance->firebaseInitialized);
    EXPECT_EQ(firebasecall::Instance->dependencyStatus,
              DependencyStatus::UnavailableUpdaterequired);
    EXPECT_TRUE(logLines.contains("Could not resolve all backend dependencies: 5"));
    // The run ends at the check's answer: no default instance, no defaults and no fetch.
    EXPECT_EQ(calls(BackendSandbox::kSdk), (Strings{"check_dependencies", "dependencies_checked"}));
    EXPECT_TRUE(calls(EventAnalyticsSandbox::kSdk).empty());  // no switch-on, no report
    EXPECT_TRUE(GlobalConstant::IsAppOpen);                   // the built-in default
    AnalyticsManager::instance->ProgressionEvent(1, 4);
    EXPECT_TRUE(eventNames().empty());
}

TEST_F(FirebasecallTest, TheConnectionIsReportedOnceWhenTheBackendComesUp) {
    makeFanOut();
    struct Case {
        NetworkReachability reachability;
        const char* event;
    };
    for (const Case c :
         {Case{NetworkReachability::NotReachable, "QV_Other_Internet_Notavailable"},
          Case{NetworkReachability::ReachableViaCarrierDataNetwork, "QV_Other_Internet_Available"},
          Case{NetworkReachability::ReachableViaLocalAreaNetwork, "QV_Other_Internet_Available"}}) {
        SCOPED_TRACE(reachabilityName(c.reachability));
        device.setReachability(c.reachability);
        events.clear();
        // Each pass adds one more component, and every copy does its own start-up, so one report
        // per pass is expected. Clearing the log above keeps earlier passes out of the comparison.
        engine.build([&] { engine.createObject("firebasecall").addComponent<firebasecall>(); });
        startUp();
        driver.advance(2.0, kFps);  // and never again
        EXPECT_EQ(eventNames(), (Strings{"level_start", c.event}));
        // level_start goes to event analytics alone, which leaves the connection event as the
        // single design event.
        EXPECT_EQ(designNames(), Strings{c.event});
    }
}

TEST_F(FirebasecallTest, ALaterCopyKeepsTheFirstRegisteredButRunsTheWholeStartUpAgain) {
    buildBackend();
    startUp();
    firebasecall* first = firebasecall::Instance.get();
    // Changed only after the first start-up, which found no remote value and left the flag at the
    // default of true.
    backend.setRemoteValue("IsAppOpen", false);
    firebasecall* second = nullptr;
    engine.build([&] { second = &engine.createObject("Later").addComponent<firebasecall>(); });
    startUp();
    EXPECT_EQ(firebasecall::Instance.get(), first);
    EXPECT_TRUE(second->firebaseInitialized);
    for (const char* call : {"check_dependencies", "set_defaults", "fetch", "activate"})
        EXPECT_EQ(count(BackendSandbox::kSdk, call), 2u) << call;
    EXPECT_FALSE(GlobalConstant::IsAppOpen);  // the second fetch applied the new value
}

}  // namespace
}  // namespace bc::test
