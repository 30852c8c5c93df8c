/*
 * Assembles a playable game from an engine, its services and the scenes built from the content.
 * boot() must succeed before the service accessors are used, as it fills the pointers they
 * dereference, and before startRecording, which otherwise does nothing. The engine and the
 * recorder share clock_, the tapped wrapper around the front end's clock.
 */
#include "app/view/game_host.h"

#include "app/runner/game_services.h"
#include "app/view/synth_mixer.h"
#include "platform/input/input.h"
#include "platform/prefs/preference_backend.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/event_log.h"
#include "scenes/game_scenes.h"

namespace bc {

// Members are built in declaration order, so clock_ must stay declared before engine_, whose
// constructor receives it.
GameHost::GameHost(Clock& clock, const content::Content& content, GameHostOptions options)
    : content_(content), options_(options), clock_(clock), engine_(clock_, options.seed) {}

GameHost::~GameHost() {
    recorder_.reset();  // its taps point into the engine
}

void GameHost::startRecording(std::string host, uint64_t contentIdentity,
                              replay::Recorder::Sink sink) {
    // A call before boot, or a second one, is ignored without a report; recorder() tells whether
    // recording began.
    if (!booted_ || recorder_) return;
    recorder_ = std::make_unique<replay::Recorder>(engine_, clock_, contentIdentity,
                                                   std::move(host), options_.seed, std::move(sink));
    // The boot registered the scenes and asked for the first one.
    recorder_->scenesStarted();
}

void GameHost::finishRecording() {
    if (recorder_) recorder_->finish();
}

bool GameHost::boot(const PreferenceOpener& openPreferences) {
    if (booted_) return true;
    std::string why;
    // Opened before any service is added, so a failure here leaves the engine without services or
    // scenes.
    std::unique_ptr<PreferenceBackend> backend =
        openPreferences ? openPreferences(engine_.log(), why) : nullptr;
    if (!backend) {
        error_ = "cannot open the preferences" + (why.empty() ? std::string() : ": " + why);
        return false;
    }
    const app::GameServices services = app::addGameServices(
        engine_, std::move(backend),
        [this](Engine& e) { mixer_ = &e.addService<SynthMixer>(e, options_.sampleRate); });
    input_ = &services.input;
    events_ = &services.events;
    prefs_ = &services.prefs;

    scenes::registerGameScenes(engine_, content_);
    // Scene 0 is loaded next, so there must be at least one.
    if (engine_.scenes().sceneCount() == 0) {
        error_ = "no scenes registered";
        return false;
    }
    engine_.scenes().loadScene(0);
    booted_ = true;
    return true;
}

}  // namespace bc
