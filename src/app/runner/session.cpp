/*
 * Runs a headless game and carries out script commands on it. The usual order is recordTo() if a
 * recording is wanted, runBeforeStart() for the leading settings, boot(), then runAll() for the
 * rest. Commands go through run(), which sends settings of the outside world to `world_` and turns
 * the others into input, frames or output. A failure returns false and leaves its reason in
 * `error_`.
 */
#include "app/runner/session.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/replay/recorder.h"
#include "app/replay/world_command.h"
#include "app/runner/ads_state.h"
#include "app/runner/game_services.h"
#include "app/runner/prefs_json.h"
#include "app/runner/screen_json.h"
#include "platform/audio/silent_mixer.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/data_folder.h"
#include "platform/prefs/memory_preference_backend.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_open_preferences.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/attribution_sandbox.h"
#include "platform/sdk/device_clock.h"
#include "platform/sdk/event_analytics_sandbox.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/game_analytics_sandbox.h"
#include "platform/sdk/mediation_ads_sandbox.h"
#include "platform/sdk/primary_ads_sandbox.h"
#include "platform/ui/event_system.h"
#include "platform/ui/screen_description.h"
#include "platform/ui/ui_driver.h"
#include "platform/world/camera_registry.h"

namespace bc::app {

// The engine is seeded from `options_`, not from the parameter, which has been moved from by then.
// Members are initialised in the order the class declares them, so `options_` has to be declared
// before `engine_`.
Session::Session(SessionOptions options, std::ostream& out)
    : options_(std::move(options)),
      out_(out),
      engine_(tapped_, options_.seed),
      driver_(engine_, clock_) {}

Session::~Session() {
    recorder_.reset();  // its taps point into the engine
}

bool Session::boot(const SceneRegistrar& registerScenes) {
    Log& log = engine_.log();
    auto folder = resolveDataFolder(options_.dataFolder, log);
    if (!folder) {
        error_ = "cannot find or create the data folder";
        return false;
    }
    addGameServices(engine_, openPreferencesInFolder(*folder, log),
                    [](Engine& e) { e.addService<SilentMixer>(e); });
    // The recorder exists only if recordTo() was called before boot(). Settings made earlier were
    // kept in `worldCommands_` and are written to it now.
    if (recordingSink_) {
        recorder_ = std::make_unique<replay::Recorder>(engine_, tapped_, contentIdentity_, "sim",
                                                       options_.seed, recordingSink_);
        for (const std::string& command : worldCommands_) recorder_->world(command);
    }
    // Comes after the services are added, since applyTo() skips sandboxes the engine does not
    // have, and before any scene loads, so that the first frame already meets the script's
    // answers.
    world_.applyTo(engine_);
    booted_ = true;
    ui_ = std::make_unique<UiDriver>(engine_);

    registerScenes(engine_);
    if (engine_.scenes().sceneCount() == 0) {
        error_ = "no scenes registered";
        return false;
    }
    // The recorder is told before the first scene loads and the first frame runs.
    if (recorder_) recorder_->scenesStarted();
    engine_.scenes().loadScene(0);
    driver_.frames(1, options_.fps);
    return true;
}

// Only stores the sink and the identity; boot() reads them, so a later call starts no recording.
void Session::recordTo(std::function<void(std::string_view)> sink, uint64_t contentIdentity) {
    recordingSink_ = std::move(sink);
    contentIdentity_ = contentIdentity;
}

void Session::finishRecording() {
    if (recorder_) recorder_->finish();
}

// This and the next two accessors dereference what boot() creates, so they must not be called
// before it.
PreferenceStore& Session::prefs() {
    return *engine_.service<PreferenceStore>();
}
EventLog& Session::events() {
    return *engine_.service<EventLog>();
}
UiDriver& Session::ui() {
    return *ui_;
}

bool Session::fail(const ScriptCommand& command, const std::string& what) {
    error_ = "line " + std::to_string(command.line) + ": " + what;
    return false;
}

// Carries out one command. Settings of the outside world are accepted at any time; everything else
// needs a booted game.
bool Session::run(const ScriptCommand& c) {
    if (isBeforeStart(c.kind)) {
        if (!world_.set(c)) return fail(c, "cannot set what the outside world answers");
        // Before boot there is no recorder yet, so the command is kept for it; after boot it goes
        // to the recorder directly.
        if (!booted_) worldCommands_.push_back(replay::worldCommandText(c));
        if (recorder_) recorder_->world(replay::worldCommandText(c));
        // Sends all the settings again, not just the changed one. Before boot this is left to
        // boot() itself.
        if (booted_) world_.applyTo(engine_);
        return true;
    }
    if (!booted_) return fail(c, "the game has not started");
    switch (c.kind) {
        case CommandKind::Wait:
            driver_.advance(c.seconds, options_.fps);
            return true;
        case CommandKind::Frames:
            driver_.frames(c.frames, options_.fps);
            return true;
        case CommandKind::WaitUntil: {
            // Runs frames until the engine finds the name or the timeout has passed; a timeout
            // fails the command and with it the script.
            const bool seen = driver_.runUntil([&] { return engine_.find(c.name) != nullptr; },
                                               c.seconds, options_.fps);
            if (!seen) {
                return fail(c, "wait-until " + c.name + ": not active after " +
                                   std::to_string(c.seconds) + " s");
            }
            return true;
        }
        case CommandKind::Press: {
            // Written down before the press is tried, so a press that then fails is in the
            // recording as well.
            if (recorder_) recorder_->press(c.name);
            UiResult r = ui_->press(c.name);
            if (!r.ok) return fail(c, "press " + c.name + ": " + r.message);
            // A frame runs after each press, so two presses in a row fall into different frames.
            // The other input commands do the same.
            driver_.frames(1, options_.fps);
            return true;
        }
        case CommandKind::Hold: {
            // A player who taps to start during the level's intro waits for the gameplay
            // screen before touching it; so does the script, for a while.
            driver_.runUntil([&] { return engine_.find(kHoldAreaName) != nullptr; },
                             kHoldWaitSeconds, options_.fps);
            // The result of the wait is not looked at; whether the command fails is decided by the
            // pointer press alone.
            UiResult r = ui_->pointerDown(kHoldAreaName);
            if (!r.ok) return fail(c, "hold: " + r.message);
            driver_.frames(1, options_.fps);
            return true;
        }
        case CommandKind::Release: {
            UiResult r = ui_->pointerUp(kHoldAreaName);
            if (!r.ok) return fail(c, "release: " + r.message);
            driver_.frames(1, options_.fps);
            return true;
        }
        case CommandKind::Back: {
            Input* input = engine_.service<Input>();
            if (!input) return fail(c, "back: this session has no input");
            input->pushBackKey();
            driver_.frames(1, options_.fps);
            return true;
        }
        case CommandKind::Ad: {
            AdStage* stage = engine_.service<AdStage>();
            const auto policy = AdStage::policyFromName(c.choice);
            // Translates the policy the word names into a choice for the ad on show. Whatever is
            // neither close nor fail becomes Finish.
            AdChoice choice = policy == AdPolicy::Close  ? AdChoice::Close
                              : policy == AdPolicy::Fail ? AdChoice::Fail
                                                         : AdChoice::Finish;
            if (!stage || !stage->choose(choice))
                return fail(c, "ad " + c.choice + ": no ad is showing");
            driver_.frames(1, options_.fps);
            return true;
        }
        case CommandKind::Ads:
            // This form changes only the networks' scripts and returns before the stage's policy
            // is touched.
            if (c.choice == "fill" || c.choice == "nofill") {
                setAdFill(c.name, c.network, c.choice == "fill");
                return true;
            }
            if (AdStage* stage = engine_.service<AdStage>())
                stage->setPolicy(AdStage::policyFromName(c.choice).value_or(AdPolicy::Manual));
            return true;
        case CommandKind::Clock:
            if (auto* clock = engine_.service<DeviceClock>()) clock->moveHours(c.seconds);
            return true;
        case CommandKind::Background:
            engine_.setApplicationPaused(true);
            driver_.frames(1, options_.fps);
            return true;
        case CommandKind::Resume:
            engine_.setApplicationPaused(false);
            driver_.frames(1, options_.fps);
            return true;
        default:
            break;  // the before-start commands, taken above
        // Case labels are matched by value, not by position, so Dump and Quit are still reached
        // although they stand after `default`.
        case CommandKind::Dump:
            if (c.choice == "prefs") out_ << prefsJson() << "\n";
            if (c.choice == "screen") out_ << screenJson() << "\n";
            // No newline is added here because eventsJson() ends each record with one.
            if (c.choice == "events") out_ << eventsJson();
            return true;
        case CommandKind::Quit:
            engine_.application().quit();
            driver_.frames(1, options_.fps);
            return true;
    }
    return fail(c, "unknown command");
}

// An empty network means both, so "nofill" for "banner" goes to mediation and primary alike.
void Session::setAdFill(const std::string& format, const std::string& network, bool fill) {
    auto apply = [&](AdFormatScript* script) {
        // A null script is skipped. The loop over kAdFormatWords relies on this check, as that
        // list also contains the word "all" itself.
        if (script) script->fill = fill;
    };
    auto each = [&](auto* sandbox) {
        if (!sandbox) return;
        if (format != "all") return apply(sandbox->script(format));
        for (const char* f : kAdFormatWords) apply(sandbox->script(f));
    };
    if (network.empty() || network == "mediation") each(engine_.service<MediationAdsSandbox>());
    if (network.empty() || network == "primary") each(engine_.service<PrimaryAdsSandbox>());
}

// Stops at the first failure. A game that has quit ends the script early but counts as success,
// and the commands left over are not run.
bool Session::runAll(const ParsedScript& script) {
    for (const auto& c : script.commands) {
        if (!run(c)) return false;
        if (quit()) return true;
    }
    return true;
}

// Runs the unbroken run of settings at the head of the script and removes them, so that runAll()
// does not repeat them. With offline, fetch, wait, online the first two run here; the last stays
// in its place after the wait. If one fails, nothing is removed.
bool Session::runBeforeStart(ParsedScript& script) {
    auto& commands = script.commands;
    size_t leading = 0;
    while (leading < commands.size() && isBeforeStart(commands[leading].kind)) {
        if (!run(commands[leading])) return false;
        ++leading;
    }
    commands.erase(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(leading));
    return true;
}

std::string Session::prefsJson() {
    return preferencesJson(prefs().snapshot());
}

std::string Session::screenJson() {
    // The qualifier is needed because the member function of the same name hides the free one.
    return app::screenJson(engine_);
}

std::string Session::eventsJson() {
    std::string out;
    for (const auto& r : events().records()) out += r.toJson() + "\n";
    return out;
}

}  // namespace bc::app
