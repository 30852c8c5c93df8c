#pragma once
// Where the game keeps its files (preferences and the like) on desktop builds. Chosen in this
// order: the `--data DIR` command-line value, the BRINDLECOURT_DATA environment variable,
// $XDG_DATA_HOME/brindlecourt, $HOME/.local/share/brindlecourt. Empty variables count as unset,
// and a relative XDG_DATA_HOME is ignored, as the XDG base-directory rules require.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bc {

class Log;

struct DataFolder {
    std::filesystem::path path;  // empty when `error` is set
    std::string error;

    bool ok() const { return error.empty(); }
};

// Picks the folder and creates it (with its parents) when missing. `commandLineValue` is the
// value given after `--data`, if the option was given at all.
DataFolder resolveDataFolder(std::optional<std::string_view> commandLineValue);

// The same for callers that only need the folder: the error, if any, goes to the log as one
// line and the answer is empty.
std::optional<std::filesystem::path> resolveDataFolder(
    const std::optional<std::filesystem::path>& commandLineValue, Log& log);

}  // namespace bc
