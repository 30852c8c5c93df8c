#pragma once
// The device calls the game makes outside the engine: internet reachability, whether it runs
// on Android, the game's current activity and starting an activity for an intent (the Wi-Fi
// settings screen). A failed start is answered with the error's text instead of an exception.

#include <string>

#include "platform/engine/engine_system.h"

namespace bc {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The game's activity, as the Android side hands it out; empty when there is none.
struct AndroidActivity {
    std::string name;
    bool valid() const { return !name.empty(); }
};

struct AndroidIntent {
    std::string action;
};

struct PlatformCallResult {
    bool ok = true;
    std::string error;  // what went wrong when not ok
};

class DevicePlatform : public EngineSystem {
public:
    virtual NetworkReachability internetReachability() = 0;
    virtual bool runsOnAndroid() const = 0;
    virtual AndroidActivity currentActivity() = 0;
    virtual PlatformCallResult startActivity(const AndroidActivity& from,
                                             const AndroidIntent& intent) = 0;
};

}  // namespace bc
