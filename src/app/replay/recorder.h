#pragma once
// Writes down a session as it is played: everything that reaches the game from outside a tick
// (pointer events, the back key, background and return, quitting, the connection, the player's
// choices on the ad screen and the ad policy, the device clock moved) and a line for every
// tick with the clock's reading. What the game does by itself inside a tick (an ad closed by
// its policy, pointers let go on pause) is left out: the replay does it again.
//
// The header waits for the first tick, so it holds the preferences exactly as that tick found
// them (a host may set some after booting). `finish` writes the end state and the seal; a
// recording without them is refused as cut off.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/replay/recording.h"
#include "app/replay/recording_text.h"
#include "app/replay/tapped_clock.h"

namespace bc {
class Engine;
}

namespace bc::replay {

class Recorder {
public:
    using Sink = std::function<void(std::string_view text)>;

    // The engine must run on `clock`, have its services added, and outlive the recorder.
    Recorder(Engine& engine, TappedClock& clock, uint64_t contentIdentity, std::string host,
             uint64_t seed, Sink sink);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // The headless runner's outside world, as the script command that set it.
    void world(std::string_view command);
    // The headless runner pressed a button by its name, past the input queue.
    void press(std::string_view name);
    // The scenes are registered and the first one is loading.
    void scenesStarted();

    // The end state and seal as they would be written now, without ending the recording (the
    // page hands out its recording while the game plays on).
    std::string closingText() const;
    // Writes the closing text once; later events are no longer written.
    void finish();

    uint64_t frames() const { return frames_; }

private:
    void write(const RecordedEvent& event);
    void emit(const std::string& text);
    void startIfNeeded();
    RecordingEnd endState() const;

    Engine& engine_;
    TappedClock& clock_;
    RecordingHeader header_;
    Sink sink_;
    std::string waiting_;  // events before the first tick, written after the header
    bool started_ = false, finished_ = false;
    uint64_t frames_ = 0;
    Fnv1a written_;
};

}  // namespace bc::replay
