#pragma once
// The backend SDK, reduced to what the game's start-up asks of it: the dependency check, the
// default app instance, and remote configuration (defaults, fetch, config information,
// activation, boolean values). Every asynchronous answer arrives later, on the main thread.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/engine_system.h"

namespace bc {

// The dependency check's answer: 0 is available; the rest are the SDK's reasons.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// How an asynchronous task ended.
enum class TaskEnd { Completed, Canceled, Faulted };

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    double throttledEndTime = 0;  // seconds since start
    double fetchTime = 0;         // seconds since start
};

using RemoteDefaults = std::vector<std::pair<std::string, bool>>;

class BackendSdk : public EngineSystem {
public:
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void defaultInstance() = 0;

    virtual void setDefaults(const RemoteDefaults& defaults, std::function<void()> done) = 0;
    virtual void fetch(double cacheExpirationSeconds, std::function<void(TaskEnd)> done) = 0;
    virtual ConfigInfo info() = 0;
    virtual void activate(std::function<void()> done) = 0;
    virtual bool getBooleanValue(std::string_view key) = 0;
};

}  // namespace bc
