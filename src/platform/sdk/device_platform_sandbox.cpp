/*
 * Answers device queries from fields that scripts set, and logs the calls. Every change of
 * reachability passes through setReachability, including those from setOnline. The activity from
 * currentActivity is meant to be handed to startActivity, which refuses an empty one.
 */
#include "platform/sdk/device_platform_sandbox.h"

namespace bc {

const char* reachabilityName(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "not-reachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "carrier-data";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "local-network";
    }
    return "not-reachable";
}

NetworkReachability DevicePlatformSandbox::internetReachability() {
    // Without answered_, a first answer of NotReachable would go unlogged, because lastAnswer_
    // starts with that value.
    if (!answered_ || lastAnswer_ != reachability_) {
        log_.record(kSdk, "internet_reachability",
                    {arg("answer", reachabilityName(reachability_))});
        answered_ = true;
        lastAnswer_ = reachability_;
    }
    return reachability_;
}

AndroidActivity DevicePlatformSandbox::currentActivity() {
    log_.record(kSdk, "current_activity");
    // Off Android the name is empty, which makes valid() false.
    return {android_ ? kActivityName : ""};
}

PlatformCallResult DevicePlatformSandbox::startActivity(const AndroidActivity& from,
                                                        const AndroidIntent& intent) {
    log_.record(kSdk, "start_activity",
                {arg("activity", std::string_view(from.name)), arg("action", intent.action)});
    // The call is logged before these checks, so refused starts appear too. A missing activity
    // takes precedence over the scripted error.
    if (!from.valid()) return {false, "no current activity"};
    if (!activityError_.empty()) return {false, activityError_};
    return {};
}

void DevicePlatformSandbox::setOnline(bool online) {
    // Called even when the state does not change, since the comparison comes later, in
    // setReachability.
    if (onlineTap) onlineTap(online);
    setReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                           : NetworkReachability::NotReachable);
}

void DevicePlatformSandbox::setReachability(NetworkReachability reachability) {
    if (reachability == reachability_) return;
    reachability_ = reachability;
    log_.record(kSdk, "set_reachability", {arg("reachability", reachabilityName(reachability))});
}

}  // namespace bc
