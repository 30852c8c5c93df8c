#pragma once
// `brindlecourt replay FILE [--events FILE] [--data DIR] [--until FRAME] [--content DIR]`, once
// the command line is read: checks the recording and the content, plays it, writes the event
// log, prints the screen, and says whether the end matches the recorded one.
//
// Exit codes: 0 played (and, played to the end, matched); 1 the recording was refused (not a
// recording, another version, cut off, damaged, made with other content), could not be played,
// or ended elsewhere than the recorded session.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace bc::replay {

struct ReplayCommand {
    std::string recordingText;
    std::filesystem::path contentFolder;
    std::optional<std::filesystem::path> eventsFile, dataFolder;
    std::optional<uint64_t> untilFrame;
};

int runReplay(const ReplayCommand& command, std::ostream& out, std::ostream& err);

}  // namespace bc::replay
