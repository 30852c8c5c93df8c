/*
 * Reports scenes and a few other notices to the publisher plug-in's main object. The static calls
 * that reach the plug-in go through classWide, which finds or adds the engine's one state object
 * and sets it up on first use. StartListening reports the active scene at once, then registers for
 * later loads.
 */
#include "services/pref_listner.h"

#include "platform/engine/engine.h"
#include "platform/sdk/publisher_plugin.h"

namespace bc {

PrefListner::PrefListner(Engine& engine) : appPreferences(engine), engine_(engine) {}

void PrefListner::initialise() {
    // Set before the work, so set-up is tried once even when a service is missing. The activity is
    // read next because getInstance and callMain pass it on; it is not read again.
    initialised_ = true;
    if (auto* device = engine_.service<DevicePlatform>()) mActivity = device->currentActivity();
    if (auto* plugin = engine_.service<PublisherPlugin>())
        unityInitializer = plugin->getInstance(PluginObject::Initializer, mActivity);
    if (appPreferences.GetInt(kSavedStatisticsKey) == 0) {
        appPreferences.SetInt(kSavedStatisticsKey, 1);
        appPreferences.Save();
    }
}

PrefListner& PrefListner::classWide(Engine& engine) {
    PrefListner* state = engine.service<PrefListner>();
    if (!state) state = &engine.addService<PrefListner>(engine);
    if (!state->initialised_) state->initialise();
    return *state;
}

void PrefListner::callMain(std::string_view method, std::vector<EventValue> arguments) {
    // For a scene "A" the plug-in receives the activity name, "A", "-2" and "-2"; for SetHandler,
    // the activity name alone.
    arguments.insert(arguments.begin(), EventValue(mActivity.name));
    if (auto* plugin = engine_.service<PublisherPlugin>())
        plugin->call(PluginObject::Initializer, method, arguments);
}

void PrefListner::currentLoadedScene(const std::string& scene) {
    callMain("CurrentLoadedScene", {scene, getLoadedLevel(), getUnlockedLevels()});
}

void PrefListner::StartListening(Engine& engine) {
    PrefListner& self = classWide(engine);
    self.currentLoadedScene(engine.scenes().activeSceneName());
    // A repeated call reports the scene again but adds no second listener, which would double each
    // later report.
    if (self.listening_) return;
    self.listening_ = true;
    // Later loads only: a listener added while a scene switch wakes its objects is also told
    // of that switch, which the call above has reported already.
    self.listeningSinceFrame_ = engine.time().frameCount();
    engine.scenes().addSceneLoadedListener([&engine](const std::string& name, int) {
        PrefListner& s = classWide(engine);
        // With the listener added in frame 120, a load reported in frame 120 is dropped and one in
        // frame 121 goes through.
        if (engine.time().frameCount() == s.listeningSinceFrame_) return;
        OnLevelFinishedLoading(engine, name);
    });
}

void PrefListner::OnLevelFinishedLoading(Engine& engine, const std::string& /*scene*/) {
    // The plug-in is told the active scene, as at the start.
    classWide(engine).currentLoadedScene(engine.scenes().activeSceneName());
}

void PrefListner::SetHandler(Engine& engine) {
    classWide(engine).callMain("SetHandler", {});
}

void PrefListner::UpdateWaitTime(Engine& engine, int64_t milliseconds) {
    classWide(engine).callMain("updateWaitTime", {milliseconds});
}

void PrefListner::ReadyToClose(Engine& engine, int64_t value) {
    classWide(engine).callMain("ReadyToClose", {value});
}

void PrefListner::CancelToClose(Engine& engine) {
    classWide(engine).callMain("CancelToClose", {});
}

}  // namespace bc
