/*
 * Holds the start-up steps the desktop modes share: SDL, content, preferences, recording and log.
 * Each reports failure through its return value and leaves the decision to stop to the caller. The
 * log and recording steps install callbacks that keep pointers to streams the caller owns, so
 * those streams must live as long as the callbacks can be called.
 */
#include "app/desktop/desktop_setup.h"

#include <SDL.h>

#include <iostream>
#include <ostream>

#include "app/replay/content_identity.h"

#include "platform/prefs/data_folder.h"
#include "platform/prefs/preference_backend.h"
#include "platform/prefs/sqlite_open_preferences.h"

namespace bc::desktop {

// Quits SDL only after a successful start, so an object that never started is harmless to destroy.
// Whatever uses SDL must be gone by then.
SdlLibrary::~SdlLibrary() {
    if (sdl_) SDL_Quit();
}

bool SdlLibrary::start(std::string& why) {
    // Touches arrive as fingers; the mouse must not pretend to be one too.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL holds the screensaver off by default. Like the hint above, this is set before SDL_Init
    // so that it is in force when video starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    sdl_ = true;
    return true;
}

std::optional<content::Content> loadGameContent(const std::filesystem::path& folder,
                                                std::ostream& err) {
    content::LoadResult loaded = content::loadContent(folder);
    if (!loaded.content) {
        for (const std::string& f : loaded.faults) err << f << "\n";
        return std::nullopt;
    }
    return std::move(loaded.content);
}

// Opens nothing yet: the returned function does the work when called. It keeps its own copy of the
// folder, so it may outlive the argument.
GameHost::PreferenceOpener sqlitePreferences(std::optional<std::filesystem::path> dataFolder) {
    return [dataFolder](Log& log, std::string& error) -> std::unique_ptr<PreferenceBackend> {
        auto folder = resolveDataFolder(dataFolder, log);
        if (!folder) {
            error = "cannot find or create the data folder";
            return nullptr;
        }
        return openPreferencesInFolder(*folder, log);
    };
}

bool startRecordingTo(GameHost& host, const std::filesystem::path& file,
                      const std::filesystem::path& contentFolder,
                      std::unique_ptr<std::ofstream>& opened) {
    std::string why;
    // The content is identified before the file is opened, because opening truncates: an
    // unreadable content folder leaves an earlier recording untouched.
    const auto identity = replay::contentIdentity(contentFolder, why);
    if (!identity) {
        std::cerr << why << "\n";
        return false;
    }
    opened = std::make_unique<std::ofstream>(file, std::ios::binary);
    if (!*opened) {
        std::cerr << "cannot write the recording " << file.string() << "\n";
        return false;
    }
    // The callback holds a plain pointer to the stream, so `opened` must not be reset while the
    // host records. Nothing is flushed here, so the last text may reach the disk only when the
    // stream closes.
    host.startRecording("desktop", *identity, [f = opened.get()](std::string_view text) {
        f->write(text.data(), static_cast<std::streamsize>(text.size()));
    });
    return true;
}

// When the file cannot be opened this returns before adding either sink, so `err` gets no log
// lines either.
bool routeLog(Log& log, std::ostream& err, const std::optional<std::filesystem::path>& file,
              std::unique_ptr<std::ofstream>& opened) {
    if (file) {
        opened = std::make_unique<std::ofstream>(*file);
        if (!*opened) return false;
        log.addSink([f = opened.get()](const LogLine& line) {
            *f << logLevelName(line.level) << ": " << line.text << "\n";
            // Flushed line by line, so the lines before a crash are in the file.
            f->flush();
        });
    }
    log.addSink([&err](const LogLine& line) {
        if (line.level >= LogLevel::Warning)
            err << logLevelName(line.level) << ": " << line.text << "\n";
    });
    return true;
}

std::optional<content::Content> startHeadless(const std::filesystem::path& contentFolder,
                                              SdlLibrary& sdl, const char* who) {
    // The final 0 keeps a value already in the environment. Both must be set before sdl.start,
    // since SDL picks its driver while initialising.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::optional<content::Content> content = loadGameContent(contentFolder, std::cerr);
    if (!content) return std::nullopt;
    std::string why;
    if (!sdl.start(why)) {
        std::cerr << who << ": " << why << "\n";
        return std::nullopt;
    }
    return content;
}

}  // namespace bc::desktop
