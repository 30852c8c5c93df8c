/*
 * Plays the remote-configuration service from scripted settings. Every call is logged at once; an
 * answer that takes time is queued in async_ and runs when frameStart delivers it. A successful
 * fetch copies remote_ to fetched_, activate merges fetched_ into active_, and getBooleanValue
 * looks in active_ before defaults_. A fetch with no later activate therefore changes nothing that
 * a reader sees, though info_ already shows how it ended.
 */
#include "platform/sdk/backend_sandbox.h"

#include "platform/engine/time.h"
#include "platform/sdk/name_table.h"

namespace bc {

namespace {

// Scripts and the log share this table, so an outcome is logged under the name that selects it. A
// new outcome needs a row here and a higher array size.
constexpr std::array<Named<FetchOutcome>, 6> kOutcomes{{{FetchOutcome::Success, "success"},
                                                        {FetchOutcome::Throttled, "throttled"},
                                                        {FetchOutcome::Error, "error"},
                                                        {FetchOutcome::Invalid, "invalid"},
                                                        {FetchOutcome::Pending, "pending"},
                                                        {FetchOutcome::Canceled, "canceled"}}};

const char* taskEndName(TaskEnd end) {
    switch (end) {
        case TaskEnd::Completed:
            return "completed";
        case TaskEnd::Canceled:
            return "canceled";
        case TaskEnd::Faulted:
            return "faulted";
    }
    // Reached only for a value outside the enum.
    return "completed";
}

}  // namespace

const char* fetchOutcomeName(FetchOutcome outcome) {
    return nameIn(kOutcomes, outcome);
}

bool fetchOutcomeFromName(std::string_view name, FetchOutcome& outcome) {
    return valueIn(kOutcomes, name, outcome);
}

void BackendSandbox::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    log_.record(kSdk, "check_dependencies");
    // Copied at the call, so a status chosen while the check is under way counts only for the next
    // check.
    const DependencyStatus status = dependencyStatus_;
    async_.after(kCheckSeconds, [this, status, done = std::move(done)] {
        log_.record(kSdk, "dependencies_checked", {arg("status", static_cast<int>(status))});
        done(status);
    });
}

void BackendSandbox::defaultInstance() {
    log_.record(kSdk, "default_instance");
}

void BackendSandbox::setDefaults(const RemoteDefaults& defaults, std::function<void()> done) {
    std::vector<EventArgument> arguments;
    // Defaults from earlier calls stay unless named again. If a key comes twice in one list, the
    // later value holds, but both are logged.
    for (const auto& [key, value] : defaults) {
        defaults_[key] = value;
        arguments.push_back(arg(key, value));
    }
    log_.record(kSdk, "set_defaults", std::move(arguments));
    // The defaults can be read as soon as this method returns; only the callback waits.
    async_.after(kStepSeconds, std::move(done));
}

void BackendSandbox::fetch(double cacheExpirationSeconds, std::function<void(TaskEnd)> done) {
    // The expiration is logged and has no other effect: a recent fetch does not shorten this one.
    log_.record(kSdk, "fetch", {arg("cache_expiration", cacheExpirationSeconds)});
    // The outcome is the one chosen when the request leaves, as with a real service.
    const FetchOutcome outcome = fetchOutcome_;
    async_.after(fetchSeconds_, [this, outcome, done = std::move(done)] {
        // Taken at delivery, not at the call, so both time stamps below count from the answer. An
        // answer delivered at 10.5 while throttled gives an end time of 3610.5.
        const double now = time_.unscaledTimeExact();
        // The three failure outcomes keep this value; the others overwrite it.
        TaskEnd end = TaskEnd::Faulted;
        switch (outcome) {
            case FetchOutcome::Success:
                end = TaskEnd::Completed;
                // The failure reason keeps its old value here, so read it only while the status is
                // Failure.
                info_.lastFetchStatus = LastFetchStatus::Success;
                info_.fetchTime = now;
                // Unlike the outcome, the values are read at delivery: one set while the fetch is
                // under way is included.
                fetched_ = remote_;
                break;
            case FetchOutcome::Throttled:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Throttled;
                info_.throttledEndTime = now + kThrottleSeconds;
                break;
            case FetchOutcome::Error:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Error;
                break;
            case FetchOutcome::Invalid:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Invalid;
                break;
            case FetchOutcome::Pending:
                // The task completes although the fetch status stays pending, so a caller has to
                // look at info() as well as the task's end.
                end = TaskEnd::Completed;
                info_.lastFetchStatus = LastFetchStatus::Pending;
                break;
            case FetchOutcome::Canceled:
                // A cancelled request never reached the service: the last finished fetch is
                // still the one on record, and none has finished.
                end = TaskEnd::Canceled;
                info_.lastFetchStatus = LastFetchStatus::Pending;
                break;
        }
        log_.record(kSdk, "fetch_done",
                    {arg("task", taskEndName(end)), arg("outcome", fetchOutcomeName(outcome))});
        // Runs last, so that the callback finds info_ up to date and whatever it logs follows
        // "fetch_done".
        done(end);
    });
}

ConfigInfo BackendSandbox::info() {
    log_.record(kSdk, "config_info",
                {arg("last_fetch_status", static_cast<int>(info_.lastFetchStatus)),
                 arg("failure_reason", static_cast<int>(info_.lastFetchFailureReason))});
    return info_;
}

void BackendSandbox::activate(std::function<void()> done) {
    log_.record(kSdk, "activate");
    async_.after(kStepSeconds, [this, done = std::move(done)] {
        // Merges rather than replaces: an active key that was not fetched keeps its value. With
        // nothing fetched, active_ stays as it is and the callback still runs.
        for (const auto& [key, value] : fetched_) active_[key] = value;
        done();
    });
}

bool BackendSandbox::getBooleanValue(std::string_view key) {
    bool value = false;
    // Presence decides, not the value: an activated false hides a default of true.
    if (auto it = active_.find(key); it != active_.end()) {
        value = it->second;
    } else if (auto d = defaults_.find(key); d != defaults_.end()) {
        value = d->second;
    }
    log_.record(kSdk, "get_value", {arg("key", key), arg("value", value)});
    return value;
}

}  // namespace bc
