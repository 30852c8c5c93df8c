/*
 * Runs the backend start-up as a chain of asynchronous steps: dependency check, analytics
 * switch-on, remote defaults, fetch, activation, and last the copy of one remote flag into the
 * global constants. Each step is started from the one before it, which keeps the order without
 * blocking. The continuations hold a Ref to the component and test it first, since it may be gone
 * when the SDK answers. If the dependencies are unavailable or the last fetch did not succeed, the
 * chain stops and the global flag keeps its value.
 */
#include "services/firebasecall.h"

#include "data/global_constant.h"
#include "platform/engine/engine.h"
#include "platform/sdk/crash_reporting.h"
#include "platform/sdk/device_platform.h"
#include "platform/sdk/event_analytics.h"
#include "services/analytics_manager.h"

namespace bc {

void firebasecall::Awake() {
    engine().dontDestroyOnLoad(gameObject());
    keepFirst(Instance, *this);
    // A later copy stays alive and starts the backend again.
    BackendSdk* backend = engine().service<BackendSdk>();
    // Leaving here keeps InitializeFirebase from being reached, which is why the later steps
    // dereference the service without a test of their own.
    if (!backend) {
        log().error("firebasecall: no backend SDK on this build; the backend stays off");
        return;
    }
    Ref<firebasecall> self(*this);
    backend->checkAndFixDependencies([self](DependencyStatus status) {
        if (!self) return;
        self->dependencyStatus = status;
        if (status == DependencyStatus::Available) {
            self->InitializeFirebase();
        } else {
            self->log().error(
                str("Could not resolve all backend dependencies: ", static_cast<int>(status)));
        }
    });
}

// Analytics is optional: without that service its calls are skipped and the remote values are
// still fetched.
void firebasecall::InitializeFirebase() {
    auto* analytics = engine().service<EventAnalytics>();
    log().info("Enabling data collection.");
    if (analytics) analytics->setAnalyticsCollectionEnabled(true);
    log().info("Set user properties.");
    if (analytics) analytics->setUserProperty(kUserPropertySignUpMethod, kSignUpMethod);
    // EventAnalyticsSwitchedOn reads this flag. It is set before the defaults and the fetch, so it
    // says nothing about remote values being ready.
    firebaseInitialized = true;

    BackendSdk& backend = *engine().service<BackendSdk>();
    backend.defaultInstance();
    if (analytics) analytics->logEvent(kEventLevelStart);

    Ref<firebasecall> self(*this);
    // The fetch starts only from this continuation, so the default for the key is in place before
    // any remote value can arrive.
    backend.setDefaults({{kIsAppOpenKey, kIsAppOpenDefault}}, [self] {
        if (!self) return;
        self->FetchDataAsync();
        if (auto* crashes = self->engine().service<CrashReporting>())
            crashes->setReportUncaughtExceptionsAsFatal(true);
    });
    ReportConnectivity();
}

void firebasecall::ReportConnectivity() {
    if (!AnalyticsManager::instance) return;
    auto* device = engine().service<DevicePlatform>();
    // A missing device service counts as offline here, the opposite of InternetChecker::online().
    const bool online =
        device && device->internetReachability() != NetworkReachability::NotReachable;
    const char* text = online ? "Internet_Available" : "Internet_Notavailable";
    AnalyticsManager::instance->FB_CustomOtherEvent(text);
    AnalyticsManager::instance->GA_CustomOtherEvent(text);
}

void firebasecall::FetchDataAsync() {
    log().info("Fetching data...");
    Ref<firebasecall> self(*this);
    // Zero cache expiration: every start asks the service for fresh values.
    engine().service<BackendSdk>()->fetch(0.0, [self](TaskEnd end) {
        if (self) self->FetchComplete(end);
    });
}

// How the task ended is only logged; the next step depends on the status the SDK reports in
// info().
void firebasecall::FetchComplete(TaskEnd end) {
    switch (end) {
        case TaskEnd::Canceled:
            log().info("Fetch canceled.");
            break;
        case TaskEnd::Faulted:
            log().info("Fetch encountered an error.");
            break;
        case TaskEnd::Completed:
            log().info("Fetch completed successfully!");
            break;
    }
    BackendSdk& backend = *engine().service<BackendSdk>();
    const ConfigInfo info = backend.info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success: {
            Ref<firebasecall> self(*this);
            const double fetchTime = info.fetchTime;
            // Fetched values become readable only once activated, so they are applied inside the
            // continuation. The fetch time is captured by value because info is a local that may
            // be gone by then.
            backend.activate([self, fetchTime] {
                if (!self) return;
                self->log().info(
                    str("Remote data loaded and ready (last fetch time ", fetchTime, ")."));
                self->ApplyRemoteValues();
            });
            break;
        }
        case LastFetchStatus::Failure:
            switch (info.lastFetchFailureReason) {
                case FetchFailureReason::Throttled:
                    log().info(str("Fetch throttled until ", info.throttledEndTime));
                    break;
                case FetchFailureReason::Error:
                    log().info("Fetch failed for unknown reason");
                    break;
                case FetchFailureReason::Invalid:
                    break;
            }
            break;
        case LastFetchStatus::Pending:
            log().info("Latest Fetch call still pending.");
            break;
    }
}

void firebasecall::ApplyRemoteValues() {
    log().info("Current Data:");
    GlobalConstant::IsAppOpen = engine().service<BackendSdk>()->getBooleanValue(kIsAppOpenKey);
}

}  // namespace bc
