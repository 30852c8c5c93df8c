#pragma once
// A recorded session as data, and its file format (see docs/replay.md): a header (format
// version, seed, the content's identity, the host, where real time started, the preferences
// as the first frame found them), then everything that reached the game from outside, in
// order, with a line per frame, then the state the session ended in and a seal over all of it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/pointer_event.h"
#include "platform/prefs/preference_backend.h"
#include "platform/sdk/ad_stage.h"

namespace bc::replay {

inline constexpr int kRecordingVersion = 1;
inline constexpr std::string_view kRecordingMagic = "brindlecourt-recording";

enum class RecordedKind {
    Pointer,        // p down|move|up|cancel ID X Y
    BackKey,        // b
    Pause,          // z 1|0 (background, resume)
    Quit,           // q
    Online,         // n 1|0
    AdChoice,       // a finish|close|fail
    AdPolicy,       // A manual|finish|close|fail
    ClockMove,      // h HOURS
    Press,          // c NAME (the headless runner pressed the named button straight)
    World,          // w SCRIPT-COMMAND (what the headless runner's outside world answers)
    ScenesStarted,  // s (the game's scenes are registered and the first is loading)
    Frame,          // f SECONDS (the clock's reading at the start of a tick)
};

struct RecordedEvent {
    RecordedKind kind = RecordedKind::Frame;
    PointerEvent pointer;
    bool flag = false;  // pause, online
    AdChoice choice = AdChoice::Finish;
    AdPolicy policy = AdPolicy::Manual;
    double value = 0;  // clock move hours, frame seconds
    std::string text;  // world command, pressed button
};

struct RecordingHeader {
    uint64_t seed = 1;
    uint64_t content = 0;  // contentIdentity of the folder it was played with
    std::string host;      // "sim", "desktop", "page"
    double clockStart = 0;
    PreferenceMap preferences;
};

struct RecordingEnd {
    PreferenceMap preferences;
    uint64_t eventCount = 0;
    uint64_t eventHash = 0;   // FNV-1a over every event-log line with its newline
    uint64_t screenHash = 0;  // FNV-1a over the screen's JSON line (see `dump screen`)
    uint64_t frames = 0;
};

struct Recording {
    RecordingHeader header;
    std::vector<RecordedEvent> events;
    RecordingEnd end;
};

std::string headerText(const RecordingHeader& header);
std::string eventLine(const RecordedEvent& event);
// The end lines up to (not including) the seal.
std::string endText(const RecordingEnd& end);
// The last line: the frame count and the hash of every byte before it.
std::string sealLine(uint64_t frames, uint64_t hashOfAllBefore);

struct RecordingRead {
    std::optional<Recording> recording;
    std::string error;  // why it was refused
};

// Refuses, with a message a person can act on, a file that is not a recording, one of another
// version, one cut off before its seal, one whose bytes do not match the seal, or one with a
// line it cannot read.
RecordingRead readRecording(std::string_view text);

}  // namespace bc::replay
