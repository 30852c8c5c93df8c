#pragma once
// The scenario script language of `brindlecourt sim`: one command a line, `#` starts a comment.
// See docs/scenarios.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bc::app {

enum class CommandKind {
    Wait,        // wait SECONDS
    Frames,      // frames N
    WaitUntil,   // wait-until NAME [TIMEOUT]
    Press,       // press NAME
    Hold,        // hold
    Release,     // release
    Back,        // back
    Ad,          // ad finish|close|fail
    Ads,         // ads finish|close|fail|manual, ads fill|nofill FORMAT [NETWORK]
    Background,  // background
    Resume,      // resume
    Offline,     // offline
    Online,      // online
    Dump,        // dump prefs|screen|events
    Clock,         // clock +HOURS
    // The outside world's answers, best set before the first frame (see isBeforeStart).
    Remote,        // remote IsAppOpen true|false
    Fetch,         // fetch success|throttled|error|invalid|pending|canceled
    Backend,       // backend available|unavailable
    Consent,       // consent undetermined|not-required|required|obtained
    ConsentFails,  // consent-fails update|load|show|none
    Quit,          // quit
};

struct ScriptCommand {
    CommandKind kind = CommandKind::Quit;
    int line = 0;
    double seconds = 0;  // wait, the timeout of wait-until, and the hours of clock
    int frames = 0;
    std::string name;     // wait-until and press
    std::string choice;   // ad, ads and dump
    std::string network;  // ads fill|nofill: "mediation", "primary" or empty for both
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<std::string> error;  // "line N: what is wrong"
};

constexpr double kDefaultWaitUntilTimeout = 30.0;
// Bounds on a script's numbers: a scenario is minutes of game time, and a typo of a few digits
// should be an error, not a run that takes hours.
constexpr double kMaxScriptSeconds = 3600.0;
constexpr int kMaxScriptFrames = 360000;

// The formats `ads fill|nofill` accepts; "all" means every format.
inline constexpr const char* kAdFormatWords[] = {"interstitial",          "rewarded", "banner",
                                                 "rewarded-interstitial", "app-open", "all"};

ParsedScript parseScript(std::string_view text);

// Commands that set what the outside world answers (reachability, remote values, the fetch
// outcome, the backend's dependencies, consent). Leading ones run before the game starts.
bool isBeforeStart(CommandKind kind);

}  // namespace bc::app
