/*
 * Fills an engine with the services the game runs on and returns references to the three its
 * callers use directly. addGameServices() adds them in dependency order: the input comes before
 * the event system that takes it, and the event log and the ad stage come before the sandboxes
 * that are handed them. The order of the lines is therefore part of the contract.
 */
#include "app/runner/game_services.h"

#include "app/replay/fresh_launch.h"
#include "platform/engine/engine.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/input/input.h"
#include "platform/paths/spline_tables.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/attribution_sandbox.h"
#include "platform/sdk/backend_sandbox.h"
#include "platform/sdk/consent_sandbox.h"
#include "platform/sdk/crash_reporting.h"
#include "platform/sdk/device_clock.h"
#include "platform/sdk/device_platform_sandbox.h"
#include "platform/sdk/event_analytics_sandbox.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/game_analytics_sandbox.h"
#include "platform/sdk/mediation_ads_sandbox.h"
#include "platform/sdk/primary_ads_sandbox.h"
#include "platform/sdk/publisher_plugin_sandbox.h"
#include "platform/sdk/review_sandbox.h"
#include "platform/sdk/toast.h"
#include "platform/ui/event_system.h"
#include "platform/world/camera_registry.h"
#include "scenes/curve_memo.h"
#include "services/pref_listner.h"

namespace bc::app {

GameServices addGameServices(Engine& engine, std::unique_ptr<PreferenceBackend> preferences,
                             const std::function<void(Engine&)>& addMixer) {
    // Every session starts as a fresh launch, whatever an earlier one in this process left.
    replay::resetClassWideValues();
    Log& log = engine.log();
    Input& input = engine.addService<Input>(log);
    engine.addService<EventSystem>(input, log);
    engine.addService<PhysicsWorld>(log);
    engine.addService<SplineTables>();
    engine.addService<scenes::RouteApproachMemo>();
    engine.addService<scenes::RoadRibbonMemo>();
    // The caller's mixer has a fixed place in the list, so the order of the services is the same
    // whichever mixer is added.
    addMixer(engine);
    engine.addService<RecordingHaptics>(engine);
    engine.addService<CameraRegistry>();
    // The sandboxes below are handed this one log.
    EventLog& events = engine.addService<EventLog>(engine.time());
    engine.addService<EventAnalyticsSandbox>(events);
    engine.addService<GameAnalyticsSandbox>(events);
    engine.addService<AttributionSandbox>(events);
    // Both ad networks get the same stage.
    AdStage& stage = engine.addService<AdStage>(engine.time());
    engine.addService<MediationAdsSandbox>(events, engine.time(), stage);
    engine.addService<PrimaryAdsSandbox>(events, engine.time(), stage);
    engine.addService<ToastSandbox>(events, engine.time());
    // The device clock starts from a constant, not from the time of the machine it runs on.
    engine.addService<DeviceClock>(engine.time(), DeviceClock::kDefaultStart);
    engine.addService<DevicePlatformSandbox>(events);
    engine.addService<BackendSandbox>(events, engine.time());
    engine.addService<CrashReportingSandbox>(events);
    engine.addService<ReviewSandbox>(events, engine.time());
    engine.addService<ConsentSandbox>(events, engine.time());
    engine.addService<PublisherPluginSandbox>(events);
    // Its class-wide state, set up on the first call.
    engine.addService<PrefListner>(engine);
    // Takes over the backend, so `preferences` is empty afterwards. A new service belongs above
    // this line.
    PreferenceStore& prefs = engine.addService<PreferenceStore>(std::move(preferences), log);
    // The services stay with the engine, so these references must not be used after it is gone.
    return {input, events, prefs};
}

}  // namespace bc::app
