#pragma once
// Plays a recording headless, as fast as the machine goes: the engine on the recorded clock
// readings and seed, every platform service in the form the front ends have (a silent mixer in
// place of the synthesiser: sound never steers the game), the preferences as the recording
// started with them, and the recorded outside events handed in at the same points between
// ticks. Then it tells whether the game ended where the recorded session did.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/recording.h"
#include "app/replay/tapped_clock.h"
#include "app/runner/outside_world.h"
#include "platform/engine/engine.h"

namespace bc::content {
struct Content;
}

namespace bc::replay {

struct ReplayOptions {
    // Where the replay's preferences live (emptied and filled with the recorded start); in
    // memory when not given.
    std::optional<std::filesystem::path> dataFolder;
    // Stop once this many frames have run (the end of the recording when not given).
    std::optional<uint64_t> untilFrame;
};

class ReplayPlayer {
public:
    // The content must be the recording's (see contentIdentity) and outlive the player.
    ReplayPlayer(const Recording& recording, const content::Content& content,
                 ReplayOptions options);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Plays up to the end or the frame asked for; false, with error(), when the preferences
    // cannot be set up or a recorded line cannot be carried out.
    bool play();
    const std::string& error() const { return error_; }

    uint64_t framesPlayed() const { return frames_; }
    bool reachedEnd() const { return next_ == recording_.events.size(); }
    // What differs from the end state the recording holds (empty: none). Only meaningful once
    // the end is reached.
    std::vector<std::string> differences();

    Engine& engine() { return engine_; }

private:
    bool apply(const RecordedEvent& event);
    bool openPreferences();

    const Recording& recording_;
    const content::Content& content_;
    ReplayOptions options_;
    SetClock clock_;
    Engine engine_;
    app::OutsideWorld world_;
    size_t next_ = 0;
    bool started_ = false;
    uint64_t frames_ = 0;
    bool booted_ = false;
    std::string error_;
};

}  // namespace bc::replay
