#pragma once
// Stands in for the backend SDK: sdk "backend" in the event log. Tests and scenario scripts
// choose the dependency status, the fetch outcome and the values the service holds. Fetching
// copies the service's values aside; activating makes them the ones read; a key without an
// activated value reads its default (false without one).

#include <map>

#include "platform/sdk/backend_sdk.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/pending_completions.h"

namespace bc {

// What the next fetch meets: a success, a throttled or failed request, a failure with the
// invalid reason, a fetch still pending, or a cancelled task.
enum class FetchOutcome { Success, Throttled, Error, Invalid, Pending, Canceled };

class BackendSandbox : public BackendSdk {
public:
    static constexpr const char* kSdk = "backend";
    // How long the service takes to answer, in real seconds.
    static constexpr double kCheckSeconds = 0.05;
    static constexpr double kStepSeconds = 0.02;
    static constexpr double kFetchSeconds = 0.4;
    static constexpr double kThrottleSeconds = 3600;

    BackendSandbox(EventLog& log, const Time& time) : log_(log), time_(time), async_(time) {}

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void defaultInstance() override;
    void setDefaults(const RemoteDefaults& defaults, std::function<void()> done) override;
    void fetch(double cacheExpirationSeconds, std::function<void(TaskEnd)> done) override;
    ConfigInfo info() override;
    void activate(std::function<void()> done) override;
    bool getBooleanValue(std::string_view key) override;

    void frameStart() override { async_.deliverDue(); }

    // ---- what tests and scripts choose
    void setDependencyStatus(DependencyStatus status) { dependencyStatus_ = status; }
    void setFetchOutcome(FetchOutcome outcome) { fetchOutcome_ = outcome; }
    void setRemoteValue(const std::string& key, bool value) { remote_[key] = value; }
    void setFetchSeconds(double seconds) { fetchSeconds_ = seconds; }

private:
    EventLog& log_;
    const Time& time_;
    PendingCompletions async_;
    DependencyStatus dependencyStatus_ = DependencyStatus::Available;
    FetchOutcome fetchOutcome_ = FetchOutcome::Success;
    double fetchSeconds_ = kFetchSeconds;
    std::map<std::string, bool, std::less<>> remote_;
    std::map<std::string, bool, std::less<>> defaults_;
    std::map<std::string, bool, std::less<>> fetched_;
    std::map<std::string, bool, std::less<>> active_;
    ConfigInfo info_;
};

const char* fetchOutcomeName(FetchOutcome outcome);
// The outcome a script names ("success", "throttled", ...); false for an unknown name.
bool fetchOutcomeFromName(std::string_view name, FetchOutcome& outcome);

}  // namespace bc
