/*
 * Turns a running session into recording text by hooking callbacks into the engine, its services
 * and the clock. Each callback builds an event and passes it to write(), which holds lines back
 * until the first frame, when the header is written ahead of them. From then on text goes straight
 * to the sink while a running hash follows it. finish() adds the end state and a seal, after which
 * events are dropped; the destructor only unhooks the callbacks, so finish() has to be called
 * before it.
 */
#include "app/replay/recorder.h"

#include "app/runner/screen_json.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/device_clock.h"
#include "platform/sdk/device_platform_sandbox.h"
#include "platform/sdk/event_log.h"

namespace bc::replay {

namespace {

PreferenceMap preferencesOf(const Engine& engine) {
    PreferenceMap map;
    if (const auto* prefs = engine.service<PreferenceStore>()) {
        for (auto& e : prefs->snapshot()) map[e.key] = e.value;
    }
    return map;
}

}  // namespace

// Both references are kept and used again in the destructor, so the engine and the clock must
// outlive the recorder. Each tap is a single slot that assignment replaces, so two recorders
// cannot share an engine. A service the engine lacks is simply not recorded.
Recorder::Recorder(Engine& engine, TappedClock& clock, uint64_t contentIdentity, std::string host,
                   uint64_t seed, Sink sink)
    : engine_(engine), clock_(clock), sink_(std::move(sink)) {
    header_.seed = seed;
    header_.content = contentIdentity;
    header_.host = std::move(host);
    // Only what comes from outside: calls made while the engine is busy are the game's own.
    auto outside = [this] { return !engine_.busy() && !finished_; };
    auto event = [](RecordedKind kind) {
        RecordedEvent e;
        e.kind = kind;
        return e;
    };
    // A clock reading is what marks a frame. Unlike the other taps it does not ask whether the
    // engine is busy, only whether the recording has finished.
    clock_.onRead = [this, event](double seconds) {
        if (finished_) return;
        RecordedEvent e = event(RecordedKind::Frame);
        e.value = seconds;
        ++frames_;
        write(e);
    };
    engine_.pauseTap = [this, outside, event](bool paused) {
        if (!outside()) return;
        RecordedEvent e = event(RecordedKind::Pause);
        e.flag = paused;
        write(e);
    };
    engine_.application().quitTap = [this, outside, event] {
        if (outside()) write(event(RecordedKind::Quit));
    };
    if (auto* input = engine_.service<Input>()) {
        input->pointerTap = [this, outside, event](const PointerEvent& p) {
            if (!outside()) return;
            RecordedEvent e = event(RecordedKind::Pointer);
            e.pointer = p;
            write(e);
        };
        input->backKeyTap = [this, outside, event] {
            if (outside()) write(event(RecordedKind::BackKey));
        };
    }
    if (auto* stage = engine_.service<AdStage>()) {
        stage->choiceTap = [this, outside, event](AdChoice choice) {
            if (!outside()) return;
            RecordedEvent e = event(RecordedKind::AdChoice);
            e.choice = choice;
            write(e);
        };
        stage->policyTap = [this, outside, event](AdPolicy policy) {
            if (!outside()) return;
            RecordedEvent e = event(RecordedKind::AdPolicy);
            e.policy = policy;
            write(e);
        };
    }
    if (auto* device = engine_.service<DevicePlatformSandbox>()) {
        device->onlineTap = [this, outside, event](bool online) {
            if (!outside()) return;
            RecordedEvent e = event(RecordedKind::Online);
            e.flag = online;
            write(e);
        };
    }
    if (auto* deviceClock = engine_.service<DeviceClock>()) {
        deviceClock->moveTap = [this, outside, event](double hours) {
            if (!outside()) return;
            RecordedEvent e = event(RecordedKind::ClockMove);
            e.value = hours;
            write(e);
        };
    }
}

// The callbacks capture this, so each one set in the constructor must be cleared here or a later
// call would reach a destroyed object. A new tap needs a line in both places.
Recorder::~Recorder() {
    clock_.onRead = nullptr;
    engine_.pauseTap = nullptr;
    engine_.application().quitTap = nullptr;
    if (auto* input = engine_.service<Input>()) {
        input->pointerTap = nullptr;
        input->backKeyTap = nullptr;
    }
    if (auto* stage = engine_.service<AdStage>()) {
        stage->choiceTap = nullptr;
        stage->policyTap = nullptr;
    }
    if (auto* device = engine_.service<DevicePlatformSandbox>()) device->onlineTap = nullptr;
    if (auto* deviceClock = engine_.service<DeviceClock>()) deviceClock->moveTap = nullptr;
}

// Called directly by the owner, so it skips the busy test the taps use; press() and
// scenesStarted() do the same.
void Recorder::world(std::string_view command) {
    RecordedEvent e;
    e.kind = RecordedKind::World;
    e.text = std::string(command);
    write(e);
}

void Recorder::press(std::string_view name) {
    RecordedEvent e;
    e.kind = RecordedKind::Press;
    e.text = std::string(name);
    write(e);
}

void Recorder::scenesStarted() {
    RecordedEvent e;
    e.kind = RecordedKind::ScenesStarted;
    write(e);
}

// Hashes exactly what the sink receives, in the same order, even when there is no sink. Text sent
// around this function would be missing from the seal's hash.
void Recorder::emit(const std::string& text) {
    written_.add(text);
    if (sink_) sink_(text);
}

// The starting clock and preferences are read at the first frame, not at construction. started_ is
// set first so this runs once.
void Recorder::startIfNeeded() {
    if (started_) return;
    started_ = true;
    header_.clockStart = clock_.firstReading();
    header_.preferences = preferencesOf(engine_);
    emit(headerText(header_));
    emit(waiting_);
    waiting_.clear();
}

// With scenesStarted(), press() and then a first frame, the output is the header, the two waiting
// lines in call order, then the frame's line.
void Recorder::write(const RecordedEvent& event) {
    if (finished_) return;
    if (event.kind == RecordedKind::Frame) startIfNeeded();
    if (!started_) {
        waiting_ += eventLine(event);
        return;
    }
    emit(eventLine(event));
}

RecordingEnd Recorder::endState() const {
    RecordingEnd end;
    end.preferences = preferencesOf(engine_);
    end.frames = frames_;
    if (const auto* log = engine_.service<EventLog>()) {
        Fnv1a hash;
        // The newline closes each record, so the hash also depends on where one record ends and
        // the next begins. Without a log, the count and hash keep their defaults.
        for (const auto& r : log->records()) hash.add(r.toJson() + "\n");
        end.eventCount = log->records().size();
        end.eventHash = hash.value();
    }
    Fnv1a screen;
    screen.add(app::screenJson(engine_));
    end.screenHash = screen.value();
    return end;
}

std::string Recorder::closingText() const {
    std::string text;
    // Works on a copy, so this const function leaves the running hash as it was. The seal's hash
    // covers the header, events and end state, but not the seal line itself.
    Fnv1a hash = written_;
    if (!started_) {
        // A session that never ticked: the header as it would have been.
        RecordingHeader header = header_;
        header.clockStart = clock_.firstReading();
        header.preferences = preferencesOf(engine_);
        text = headerText(header) + waiting_;
        hash.add(text);
    }
    const std::string end = endText(endState());
    hash.add(end);
    return text + end + sealLine(frames_, hash.value());
}

// A second call does nothing, so the sink gets one closing. It bypasses emit() because
// closingText() has already hashed this text in its own copy.
void Recorder::finish() {
    if (finished_) return;
    const std::string closing = closingText();
    finished_ = true;
    if (sink_) sink_(closing);
}

}  // namespace bc::replay
