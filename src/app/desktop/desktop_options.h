#pragma once
// The command line of the desktop program:
//
//   brindlecourt-desktop [--data DIR] [--content DIR] [--seed N] [--window WxH]
//                        [--events FILE] [--log FILE] [--ads finish|close|fail] [--offline]
//                        [--record FILE]
//   brindlecourt-desktop --self-test [--screenshots DIR] [--docs DIR] [--content DIR]
//                        [--record FILE]
//   brindlecourt-desktop --bench SECONDS [--content DIR]
//   brindlecourt-desktop --gallery [DIR] [--content DIR]
//
// Play opens a window. The self-test runs headless (SDL's offscreen driver unless another is
// set), plays the first level on a fresh profile of its own, checks the picture and writes
// screenshots; --docs also copies them there. The bench rides the largest level and reports
// frame times. The gallery writes a picture of every screen and of riding on three levels to
// DIR (docs/screenshots). --ads makes every full-screen ad of the sandbox ad networks end that way
// at once instead of waiting on its own screen. The window plays on a device that is online unless
// --offline says it is not. --record writes the session down for `brindlecourt replay` (the
// self-test then also plays one recorded session, and writes its event log and preferences
// beside the recording as FILE.events and FILE.prefs). Exit codes: 0 done, 1 failed, 2 a bad
// command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bc::desktop {

enum class DesktopMode { Play, SelfTest, Bench, Gallery };

struct DesktopOptions {
    DesktopMode mode = DesktopMode::Play;
    std::optional<std::filesystem::path> dataFolder;
    std::filesystem::path contentFolder;
    uint64_t seed = 1;
    int windowWidth = 0, windowHeight = 0;  // 0: fit the display
    std::optional<std::filesystem::path> eventsFile, logFile;
    std::optional<std::string> adPolicy;  // finish, close or fail
    std::filesystem::path screenshots = "build/screenshots";
    std::optional<std::filesystem::path> docs;
    std::filesystem::path gallery = "docs/screenshots";
    double benchSeconds = 0;
    bool offline = false;
    std::optional<std::filesystem::path> recordFile;
};

inline constexpr int kDone = 0, kFailed = 1, kBadUsage = 2;

extern const char* const kDesktopUsage;

// False with `error` for anything it cannot use; `contentFolder` defaults to the game's.
bool parseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& options,
                         std::string& error);

}  // namespace bc::desktop
