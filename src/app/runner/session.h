#pragma once
// One headless game session: an engine on a hand-driven clock with every platform service in
// its sandbox form, the game's scenes registered, and the scenario script commands carried
// out against it.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/replay/tapped_clock.h"
#include "app/runner/outside_world.h"
#include "app/runner/script.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/engine/headless_driver.h"

namespace bc {
class PreferenceStore;
class EventLog;
class UiDriver;
}  // namespace bc

namespace bc::replay {
class Recorder;
}

namespace bc::app {

struct SessionOptions {
    std::optional<std::filesystem::path> dataFolder;  // else the usual resolution
    std::filesystem::path contentFolder = "content";
    uint64_t seed = 1;
    int fps = 60;
};

// The name of the gameplay screen's hold-to-ride area, the target of `hold` and `release`.
inline constexpr const char* kHoldAreaName = "_mainControlEventListner";
// How long `hold` waits for that area to show (the intro hides it for up to 5 s).
inline constexpr double kHoldWaitSeconds = 10.0;

class Session {
public:
    // Registers the scenes with the engine; the caller adds the services first.
    using SceneRegistrar = std::function<void(Engine&)>;

    Session(SessionOptions options, std::ostream& out);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens the preference store (read-only, or for this run only, when the stored data cannot
    // be written; the log says so) and starts the first scene. False (with `error()`) when no
    // data folder can be found or no scene is registered.
    bool boot(const SceneRegistrar& registerScenes);

    // Carries out one command; false (with `error()` set to "line N: ...") when it fails.
    // Before `boot` only the before-start commands are taken (see isBeforeStart).
    bool run(const ScriptCommand& command);
    bool runAll(const ParsedScript& script);
    // Runs the script's leading before-start commands and drops them from it.
    bool runBeforeStart(ParsedScript& script);

    // Records the session from its boot on (call before `boot`); `finishRecording` seals it.
    void recordTo(std::function<void(std::string_view)> sink, uint64_t contentIdentity);
    void finishRecording();

    const std::string& error() const { return error_; }
    bool quit() const { return engine_.hasQuit(); }

    Engine& engine() { return engine_; }
    HeadlessDriver& driver() { return driver_; }
    PreferenceStore& prefs();
    EventLog& events();
    UiDriver& ui();

    // JSON texts printed by `dump`.
    std::string prefsJson();
    std::string screenJson();
    std::string eventsJson();

private:
    bool fail(const ScriptCommand& command, const std::string& what);
    // `ads fill|nofill`: one format (or "all") on one network (or, when empty, on both).
    void setAdFill(const std::string& format, const std::string& network, bool fill);

    SessionOptions options_;
    std::ostream& out_;
    ManualClock clock_;
    replay::TappedClock tapped_{clock_};
    Engine engine_;
    HeadlessDriver driver_;
    std::unique_ptr<UiDriver> ui_;
    std::string error_;
    OutsideWorld world_;
    std::vector<std::string> worldCommands_;  // as set before the boot, for the recording
    std::function<void(std::string_view)> recordingSink_;
    uint64_t contentIdentity_ = 0;
    std::unique_ptr<replay::Recorder> recorder_;
    bool booted_ = false;
};

}  // namespace bc::app
