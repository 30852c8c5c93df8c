#pragma once
// The calls into the publisher plug-in's main object. Its state is class-wide, which in this
// runtime means one per engine: an engine service, added with the others (or on the first call
// where it was not), that the first call sets up (reads the current activity, obtains the
// plug-in's main object, and marks the statistics as saved in the plug-in's preferences).
// Every call passes the current activity first. Nothing here tests whether the plug-in is
// there: without it the calls answer nothing and nothing else depends on them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/sdk/device_platform.h"
#include "platform/sdk/event_log.h"
#include "services/app_preferences.h"

namespace bc {

class Engine;

class PrefListner : public EngineSystem {
public:
    static constexpr const char* kSavedStatisticsKey = "isSavedStatistis";
    static constexpr const char* kNoLevel = "-2";

    static void StartListening(Engine& engine);
    static void OnLevelFinishedLoading(Engine& engine, const std::string& scene);
    static void SetHandler(Engine& engine);
    static void UpdateWaitTime(Engine& engine, int64_t milliseconds);
    static void ReadyToClose(Engine& engine, int64_t value);
    static void CancelToClose(Engine& engine);
    static std::string getLoadedLevel() { return kNoLevel; }
    static std::string getUnlockedLevels() { return kNoLevel; }
    static void SaveStatistics() {}

    explicit PrefListner(Engine& engine);

    bool unityInitializer = false;  // whether the plug-in's main object was obtained
    AndroidActivity mActivity;
    AppPreferences appPreferences;

private:
    static PrefListner& classWide(Engine& engine);
    void initialise();
    void callMain(std::string_view method, std::vector<EventValue> arguments);
    void currentLoadedScene(const std::string& scene);

    Engine& engine_;
    bool initialised_ = false;
    bool listening_ = false;
    int64_t listeningSinceFrame_ = -1;
};

}  // namespace bc
