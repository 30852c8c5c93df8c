#pragma once
// The game as a front end runs it: an engine on the front end's clock with every platform
// service a real device needs (input, UI events, physics, synthesised audio, cameras, the SDK
// sandboxes with their event log, and the preference store on the backend the front end
// brings), the game's scenes registered from the content and the first scene started.
// The same services in the same order as the headless session, so the game behaves alike.

#include <functional>
#include <memory>
#include <string>

#include "app/replay/recorder.h"
#include "app/replay/tapped_clock.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"

namespace bc {
class Input;
class EventLog;
class PreferenceBackend;
class PreferenceStore;
class SynthMixer;
namespace content {
struct Content;
}

struct GameHostOptions {
    uint64_t seed = 1;
    int sampleRate = 48000;
};

class GameHost {
public:
    // Opens the preference backend, or answers nothing and says why in `error`.
    using PreferenceOpener =
        std::function<std::unique_ptr<PreferenceBackend>(Log& log, std::string& error)>;

    // The content must outlive the host (scene builders read it on every load).
    GameHost(Clock& clock, const content::Content& content, GameHostOptions options = {});
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Adds the services, registers the scenes and loads the first one (shown after the next
    // tick). False, with error(), when the preferences cannot be opened; nothing runs then.
    bool boot(const PreferenceOpener& openPreferences);
    bool booted() const { return booted_; }
    const std::string& error() const { return error_; }

    void tick() { engine_.tick(); }

    // Records the session from here on (after a successful boot, before anything else reaches
    // the game); `host` names the front end in the recording. `finishRecording` seals it.
    void startRecording(std::string host, uint64_t contentIdentity, replay::Recorder::Sink sink);
    replay::Recorder* recorder() { return recorder_.get(); }
    const replay::Recorder* recorder() const { return recorder_.get(); }
    void finishRecording();

    Engine& engine() { return engine_; }
    const Engine& engine() const { return engine_; }
    // Only after a successful boot.
    Input& input() { return *input_; }
    SynthMixer& mixer() { return *mixer_; }
    EventLog& events() { return *events_; }
    PreferenceStore& prefs() { return *prefs_; }

private:
    const content::Content& content_;
    GameHostOptions options_;
    replay::TappedClock clock_;
    Engine engine_;
    std::unique_ptr<replay::Recorder> recorder_;
    Input* input_ = nullptr;
    SynthMixer* mixer_ = nullptr;
    EventLog* events_ = nullptr;
    PreferenceStore* prefs_ = nullptr;
    bool booted_ = false;
    std::string error_;
};

}  // namespace bc
