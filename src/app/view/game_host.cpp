#include "app/view/game_host.h"

#include "app/runner/game_services.h"
#include "app/view/synth_mixer.h"
#include "platform/input/input.h"
#include "platform/prefs/preference_backend.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/event_log.h"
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
    const app::GameServices services = app::addGameServices(
        engine_, std::move(backend),
        [this](Engine& e) { mixer_ = &e.addService<SynthMixer>(e, options_.sampleRate); });
    input_ = &services.input;
    events_ = &services.events;
    prefs_ = &services.prefs;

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
