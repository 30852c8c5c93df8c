#include "app/view/game_host.h"

#include "app/view/synth_mixer.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/preference_backend.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/attribution_sandbox.h"
#include "platform/sdk/event_analytics_sandbox.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/game_analytics_sandbox.h"
#include "platform/ui/event_system.h"
#include "platform/world/camera_registry.h"
#include "scenes/game_scenes.h"

namespace bc {

GameHost::GameHost(Clock& clock, const content::Content& content, GameHostOptions options)
    : content_(content), options_(options), engine_(clock, options.seed) {}

GameHost::~GameHost() = default;

bool GameHost::boot(const PreferenceOpener& openPreferences) {
    if (booted_) return true;
    std::string why;
    std::unique_ptr<PreferenceBackend> backend =
        openPreferences ? openPreferences(engine_.log(), why) : nullptr;
    if (!backend) {
        error_ = "cannot open the preferences" + (why.empty() ? std::string() : ": " + why);
        return false;
    }
    Log& log = engine_.log();
    input_ = &engine_.addService<Input>(log);
    engine_.addService<EventSystem>(*input_, log);
    engine_.addService<PhysicsWorld>(log);
    mixer_ = &engine_.addService<SynthMixer>(engine_, options_.sampleRate);
    engine_.addService<RecordingHaptics>(engine_);
    engine_.addService<CameraRegistry>();
    events_ = &engine_.addService<EventLog>(engine_.time());
    engine_.addService<EventAnalyticsSandbox>(*events_);
    engine_.addService<GameAnalyticsSandbox>(*events_);
    engine_.addService<AttributionSandbox>(*events_);
    // Last, so that it commits after every other service has had its end of frame.
    prefs_ = &engine_.addService<PreferenceStore>(std::move(backend), log);

    scenes::registerGameScenes(engine_, content_);
    if (engine_.scenes().sceneCount() == 0) {
        error_ = "no scenes registered";
        return false;
    }
    engine_.scenes().loadScene(0);
    booted_ = true;
    return true;
}

}  // namespace bc
