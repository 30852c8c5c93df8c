#pragma once
// Stands in for the device: sdk "device" in the event log. The runner and the front ends set
// the reachability; a reachability query is logged only when its answer differs from the last
// one logged (the no-internet check asks every frame). Starting an activity is logged with the
// intent's action and can be made to fail.

#include <functional>

#include "platform/sdk/device_platform.h"
#include "platform/sdk/event_log.h"

namespace bc {

class DevicePlatformSandbox : public DevicePlatform {
public:
    static constexpr const char* kSdk = "device";
    static constexpr const char* kActivityName = "GameActivity";

    explicit DevicePlatformSandbox(EventLog& log) : log_(log) {}

    NetworkReachability internetReachability() override;
    bool runsOnAndroid() const override { return android_; }
    AndroidActivity currentActivity() override;
    PlatformCallResult startActivity(const AndroidActivity& from,
                                     const AndroidIntent& intent) override;

    // ---- what the runner, the front ends and tests script
    void setOnline(bool online);
    std::function<void(bool online)> onlineTap;
    void setReachability(NetworkReachability reachability);
    NetworkReachability reachability() const { return reachability_; }
    void setRunsOnAndroid(bool android) { android_ = android; }
    // The next activity starts fail with this error text (empty: they succeed).
    void failActivityStarts(std::string error) { activityError_ = std::move(error); }

private:
    EventLog& log_;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool answered_ = false;
    NetworkReachability lastAnswer_ = NetworkReachability::NotReachable;
    bool android_ = true;
    std::string activityError_;
};

const char* reachabilityName(NetworkReachability reachability);

}  // namespace bc
