/*
 * Runs a recorded session again on an engine of its own, with a clock that is set from the
 * recording. `play` first prepares the preferences and services, then hands the recorded events
 * one by one to `apply`, which turns each into the matching call on the engine or a service. Time
 * moves on `Frame` events, so what was recorded between two ticks is delivered between the same
 * two ticks. Afterwards `differences` compares the state reached with the recorded end; it reads
 * the engine's services, so they must have been added by then.
 */
#include "app/replay/replay_player.h"

#include "app/replay/recording_text.h"
#include "app/runner/game_services.h"
#include "app/runner/outside_world.h"
#include "app/runner/screen_json.h"
#include "app/runner/script.h"
#include "platform/audio/silent_mixer.h"
#include "platform/input/input.h"
#include "platform/prefs/data_folder.h"
#include "platform/prefs/memory_preference_backend.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_open_preferences.h"
#include "platform/sdk/device_clock.h"
#include "platform/sdk/device_platform_sandbox.h"
#include "platform/sdk/event_log.h"
#include "platform/ui/ui_driver.h"
#include "scenes/game_scenes.h"

namespace bc::replay {

namespace {

void putValue(PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
    if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.setString(key, *s);
}

}  // namespace

// `engine_` is given `clock_`, so `clock_` has to be declared before it in the class as well:
// members are built in the order of declaration, not of this list.
ReplayPlayer::ReplayPlayer(const Recording& recording, const content::Content& content,
                           ReplayOptions options)
    : recording_(recording),
      content_(content),
      options_(std::move(options)),
      clock_(recording.header.clockStart),
      engine_(clock_, recording.header.seed) {}

ReplayPlayer::~ReplayPlayer() = default;

// Prepares one of two backends, a real folder if one was asked for and memory otherwise, both
// holding the preferences from the recording's header. The services are added last, once the
// values are in place, so the game finds them from its first tick. On failure `error_` holds the
// reason and no services are added.
bool ReplayPlayer::openPreferences() {
    Log& log = engine_.log();
    std::unique_ptr<PreferenceBackend> backend;
    if (options_.dataFolder) {
        const auto folder = resolveDataFolder(options_.dataFolder, log);
        if (!folder) {
            error_ = "cannot make the data folder " + options_.dataFolder->string();
            return false;
        }
        // The folder is made to hold exactly what the recorded session started with.
        {
            // The inner block ends this store before the folder is opened again below, so the two
            // are not open at the same time.
            PreferenceStore setUp(openPreferencesInFolder(*folder, log), log);
            // Keys left over from an earlier run could steer the game differently and would be
            // listed as "only in the replay".
            setUp.deleteAll();
            for (const auto& [key, value] : recording_.header.preferences)
                putValue(setUp, key, value);
            if (!setUp.save()) {
                error_ = "cannot write the preferences in " + options_.dataFolder->string() + ": " +
                         setUp.saveError();
                return false;
            }
        }
        backend = openPreferencesInFolder(*folder, log);
    } else {
        auto storage = std::make_shared<MemoryPreferenceStorage>();
        storage->committed = recording_.header.preferences;
        backend = std::make_unique<MemoryPreferenceBackend>(storage);
    }
    app::addGameServices(engine_, std::move(backend),
                         [](Engine& e) { e.addService<SilentMixer>(e); });
    return true;
}

// Returns false in two cases, content without scenes and an unknown outside-world line, and sets
// `error_` in both.
bool ReplayPlayer::apply(const RecordedEvent& e) {
    switch (e.kind) {
        case RecordedKind::Frame:
            // The clock is set before the tick, so the tick reads the recorded time. The real time
            // between frames plays no part.
            clock_.set(e.value);
            engine_.tick();
            ++frames_;
            return true;
        case RecordedKind::ScenesStarted:
            // A repeated `s` line does nothing, so the scenes are not registered twice.
            if (booted_) return true;
            booted_ = true;
            scenes::registerGameScenes(engine_, content_);
            // Checked first because `loadScene(0)` needs a first scene to exist.
            if (engine_.scenes().sceneCount() == 0) {
                error_ = "the content gives no scenes";
                return false;
            }
            engine_.scenes().loadScene(0);
            return true;
        case RecordedKind::Pointer:
            engine_.service<Input>()->push(e.pointer);
            return true;
        case RecordedKind::BackKey:
            engine_.service<Input>()->pushBackKey();
            return true;
        case RecordedKind::Pause:
            engine_.setApplicationPaused(e.flag);
            return true;
        case RecordedKind::Quit:
            engine_.application().quit();
            return true;
        case RecordedKind::Online:
            engine_.service<DevicePlatformSandbox>()->setOnline(e.flag);
            return true;
        case RecordedKind::AdChoice:
            engine_.service<AdStage>()->choose(e.choice);
            return true;
        case RecordedKind::AdPolicy:
            engine_.service<AdStage>()->setPolicy(e.policy);
            return true;
        case RecordedKind::ClockMove:
            engine_.service<DeviceClock>()->moveHours(e.value);
            return true;
        case RecordedKind::Press:
            UiDriver(engine_).press(e.text);
            return true;
        case RecordedKind::World: {
            // The runner's world is rebuilt from its commands: each line is one of them.
            app::ParsedScript parsed = app::parseScript(e.text);
            // The command is tried on a copy, so a refused one leaves `world_` unchanged. Accepted
            // commands add up in `world_`, and the whole of it is applied each time.
            app::OutsideWorld world = world_;
            // The order of the tests matters: `commands[0]` is read after the size is known to be
            // 1.
            if (parsed.error || parsed.commands.size() != 1 || !world.set(parsed.commands[0])) {
                error_ = "the recorded outside-world line '" + escapeWord(e.text) +
                         "' is not one this game knows";
                return false;
            }
            world_ = world;
            world_.applyTo(engine_);
            return true;
        }
    }
    return true;
}

// Returns true both at the end of the events and when stopped at `untilFrame`; false means
// `error_` tells why.
bool ReplayPlayer::play() {
    // Preferences and services are set up on the first call alone, since doing it again would
    // reset a game already under way.
    if (!started_) {
        started_ = true;
        if (!openPreferences()) return false;
    }
    while (next_ < recording_.events.size()) {
        // Tested before each event. With `untilFrame` 3 the loop stops right after the third tick,
        // and events recorded between the third and fourth are not applied; with 0 nothing is
        // applied.
        if (options_.untilFrame && frames_ >= *options_.untilFrame) return true;
        if (!apply(recording_.events[next_++])) return false;
        if (engine_.hasQuit()) {
            // Nothing runs after the quit was delivered; what follows would be a stale page.
            next_ = recording_.events.size();
        }
    }
    return true;
}

// Collects the differences instead of stopping at the first, so one run shows how far the two ends
// are apart. An empty list means the same end.
std::vector<std::string> ReplayPlayer::differences() {
    std::vector<std::string> out;
    if (frames_ != recording_.end.frames) {
        out.push_back("frames: recorded " + std::to_string(recording_.end.frames) + ", replayed " +
                      std::to_string(frames_));
    }
    PreferenceMap now;
    // Turned into a map so that both passes below can look up by key.
    for (auto& entry : engine_.service<PreferenceStore>()->snapshot()) now[entry.key] = entry.value;
    const PreferenceMap& then = recording_.end.preferences;
    // This pass finds keys that are missing or hold another value; the next one finds keys that
    // the recording does not have.
    for (const auto& [key, value] : then) {
        auto it = now.find(key);
        if (it == now.end()) {
            out.push_back("preference " + escapeWord(key) + ": recorded, missing in the replay");
        } else if (!samePreferenceValue(it->second, value)) {
            out.push_back("preference " + escapeWord(key) + ": recorded " +
                          preferenceValueText(value) + ", replayed " +
                          preferenceValueText(it->second));
        }
    }
    for (const auto& [key, value] : now) {
        if (!then.count(key))
            out.push_back("preference " + escapeWord(key) + ": only in the replay");
    }
    const auto& records = engine_.service<EventLog>()->records();
    Fnv1a events;
    // The newline belongs to the hashed bytes. Without it the hash would not match the recorded
    // one even for equal records.
    for (const auto& r : records) events.add(r.toJson() + "\n");
    if (records.size() != recording_.end.eventCount || events.value() != recording_.end.eventHash) {
        out.push_back("event log: recorded " + std::to_string(recording_.end.eventCount) +
                      " records, replayed " + std::to_string(records.size()) +
                      (records.size() == recording_.end.eventCount ? " with other contents" : ""));
    }
    Fnv1a screen;
    // The screen's text is hashed without a newline, unlike the event records above.
    screen.add(app::screenJson(engine_));
    if (screen.value() != recording_.end.screenHash) out.push_back("screen: differs");
    return out;
}

}  // namespace bc::replay
