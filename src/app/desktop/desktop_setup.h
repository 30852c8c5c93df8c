#pragma once
// What every desktop mode starts with: SDL and its font library, the game's content, the
// SQLite preference store in the data folder, and the log going somewhere a person reads.

#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/view/game_host.h"
#include "scenes/content/content.h"

namespace bc::desktop {

// SDL's video, events and text rendering for as long as it lives.
class SdlLibrary {
public:
    SdlLibrary() = default;
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    bool start(std::string& why);

private:
    bool sdl_ = false;
};

// The content, or nothing after printing every fault.
std::optional<content::Content> loadGameContent(const std::filesystem::path& folder,
                                                std::ostream& err);

// The headless modes (self-test, gallery): SDL's offscreen video and a dummy sound card
// unless the caller chose others, the content and SDL started; nothing (after saying why,
// prefixed with `who`) when either cannot be had.
std::optional<content::Content> startHeadless(const std::filesystem::path& contentFolder,
                                              SdlLibrary& sdl, const char* who);

// Opens prefs.sqlite3 in the data folder (the usual resolution when none is given).
GameHost::PreferenceOpener sqlitePreferences(std::optional<std::filesystem::path> dataFolder);

// Starts the host's recording into `file` (opened into `opened`); false, with a line on
// standard error, when the file cannot be written or the content folder cannot be read.
bool startRecordingTo(GameHost& host, const std::filesystem::path& file,
                      const std::filesystem::path& contentFolder,
                      std::unique_ptr<std::ofstream>& opened);

// Warnings and errors to `err`; every line to `file` when one is given. False when the file
// cannot be written.
bool routeLog(Log& log, std::ostream& err, const std::optional<std::filesystem::path>& file,
              std::unique_ptr<std::ofstream>& opened);

}  // namespace bc::desktop
