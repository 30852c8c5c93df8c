/*
 * Turns command-line words into a run of one subcommand and an exit code. runCommand picks the
 * subcommand by the first word; sim, replay and prefs then split their words with parseOptions and
 * return early at the first failure. The longest path is sim: it reads the script and content,
 * connects the session to its recording, log and events outputs, plays a script or the demo,
 * quits, and last checks that progress and output were really written. Results go to `out` and
 * complaints to `err`, both supplied by the caller.
 */
#include "app/runner/commands.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "app/replay/content_identity.h"
#include "app/replay/replay_command.h"
#include "app/runner/demo.h"
#include "app/runner/prefs_json.h"
#include "app/runner/session.h"
#include "app/runner/shown_text.h"
#include "platform/prefs/data_folder.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_open_preferences.h"
#include "platform/sdk/event_log.h"
#include "scenes/content/content.h"
#include "scenes/game_scenes.h"

#ifndef BC_SOURCE_CONTENT_DIR
// Used when the build does not define the path; being relative, it is then looked up from the
// working directory.
#define BC_SOURCE_CONTENT_DIR "content"
#endif

namespace bc::app {

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// Goes to `out` when help is asked for, and to `err` along with exit code 2 when the words are
// wrong.
const char* kUsage =
    "usage:\n"
    "  brindlecourt sim [--data DIR] [--seed N] [--fps N] [--script FILE|-] [--events FILE]\n"
    "                   [--log FILE] [--content DIR] [--record FILE]\n"
    "  brindlecourt replay FILE [--events FILE] [--data DIR] [--until FRAME] [--content DIR]\n"
    "  brindlecourt prefs dump|get KEY|set KEY TYPE VALUE|reset [--data DIR]\n"
    "  brindlecourt check-content [DIR]\n";

// Splits "--name value" (or "--name=value") options from the positional words; unknown options
// are an error, and so is an option followed by another option instead of its value. After
// "--" every word is positional, so a key that starts with "--" can still be named.
struct Options {
    std::vector<std::string> positional;
    // Keyed by the name with its dashes, such as "--seed". An option not given has no entry, while
    // "--data=" makes an entry with an empty value.
    std::map<std::string, std::string> values;
    // Empty while all is well. Callers put their own complaints here too, but only when it is
    // still empty, so the first problem found is the one reported.
    std::string error;
};

// Words before `from` are skipped, which keeps the subcommand's own name out of `positional`.
// Parsing stops at the first error, so the other fields then hold only what came before it.
Options parseOptions(const std::vector<std::string>& args, size_t from,
                     const std::vector<std::string>& known) {
    Options o;
    bool optionsEnded = false;
    for (size_t i = from; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Two dashes mark an option; a single one does not, so "-5" as a preference value and "-"
        // for standard input stay ordinary words.
        if (optionsEnded || a.rfind("--", 0) != 0) {
            o.positional.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first "=" splits: "--content=a=b" gives the value "a=b". Without one, `equals`
        // is npos and substr takes the whole word as the name.
        const size_t equals = a.find('=');
        const std::string name = a.substr(0, equals);
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            o.error = "unknown option " + shownText(name);
            return o;
        }
        if (o.values.count(name)) {
            o.error = "option " + name + " is given twice";
            return o;
        }
        if (equals != std::string::npos) {
            o.values[name] = a.substr(equals + 1);
        } else if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
            o.error = "option " + name + " needs a value (write " + name +
                      "=VALUE for a value that starts with --)";
            return o;
        } else {
            // Steps over the value as well, or the next turn of the loop would take it for a
            // positional word.
            o.values[name] = args[++i];
        }
    }
    return o;
}

// The whole text must be the number: from_chars skips no spaces, takes no plus sign and reports
// overflow in `ec`, and the check on `end` refuses anything left over. "60" gives 60; "60x", "
// 60", "+60", an empty text and, for an unsigned type, "-1" give nullopt.
template <class T>
std::optional<T> parseNumber(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::filesystem::path> dataOption(const Options& o) {
    auto it = o.values.find("--data");
    if (it == o.values.end()) return std::nullopt;
    return std::filesystem::path(it->second);
}

// The whole of a file, or of standard input for "-"; false with the cause in `error` (a folder,
// a read error), never a short read passed off as the whole.
bool readFile(const std::string& path, std::string& text, std::string& error) {
    const bool standardInput = path == "-";
    const int fd = standardInput ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // Every return after the open goes through here so that the descriptor is closed; standard
    // input belongs to the process and stays open.
    auto finish = [&](bool ok) {
        if (!standardInput) ::close(fd);
        return ok;
    };
    struct stat info {};
    // On POSIX a folder can be opened read-only without an error, so it has to be caught here,
    // before the first read.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        error = "it is a folder";
        return finish(false);
    }
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read may bring fewer bytes than the buffer holds, from a pipe for example, so only 0
        // means the end.
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before it delivered a byte; nothing is lost and the
            // same read is tried again.
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            return finish(false);
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    return finish(true);
}

// A stream the program wrote to; false, with the cause on `err`, when some of it was lost.
// `earlierError`: the errno of a write that already failed during the run, if any (a failed
// stream keeps failing without setting errno again).
bool flushedCleanly(std::ostream& stream, const std::string& what, std::ostream& err,
                    int earlierError = 0) {
    // Cleared first, so a value left by some unrelated call is not reported as the cause of this
    // failure.
    errno = 0;
    stream.flush();
    if (stream) return true;
    // The earlier cause wins, since it belongs to the write that broke the stream. With neither
    // known the message goes out without a cause.
    const int cause = earlierError ? earlierError : errno;
    err << "could not write " << what << (cause ? std::string(": ") + std::strerror(cause) : "")
        << "\n";
    return false;
}

// Keys come from the game's own code; from the command line only what the game could have
// written is accepted: some text, short, on one line.
constexpr size_t kMaxKeyBytes = 256;

// Gives the complaint, or nullopt when the key will do. Length is counted in bytes, so a character
// outside ASCII uses up more than one of the 256.
std::optional<std::string> keyProblem(const std::string& key) {
    if (key.empty()) return "the key is empty";
    if (key.size() > kMaxKeyBytes) {
        return "the key is " + std::to_string(key.size()) + " bytes long; at most " +
               std::to_string(kMaxKeyBytes);
    }
    for (char c : key) {
        // Where char is signed, the bytes of UTF-8 text from 0x80 up are negative and would pass
        // for control characters below 0x20 without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return "the key '" + shownText(key) + "' has control characters";
    }
    return std::nullopt;
}

}  // namespace

std::string defaultContentFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("BRINDLECOURT_CONTENT"); env && *env) return env;
    return BC_SOURCE_CONTENT_DIR;
}

int runCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return kBadUsage;
    }
    // The full list is handed on, subcommand word included, which is why the functions below start
    // reading at index 1.
    if (args[0] == "sim") return runSim(args, out, err);
    if (args[0] == "prefs") return runPrefs(args, out, err);
    if (args[0] == "replay") return runReplay(args, out, err);
    if (args[0] == "check-content") return runCheckContent(args, out, err);
    if (args[0] == "--help" || args[0] == "help") {
        out << kUsage;
        return kOk;
    }
    err << "unknown command '" << shownText(args[0]) << "'\n" << kUsage;
    return kBadUsage;
}

int runCheckContent(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() > 2) {
        err << kUsage;
        return kBadUsage;
    }
    const std::string folder = args.size() == 2 ? args[1] : defaultContentFolder();
    auto faults = content::checkContent(folder);
    // Reports every fault in the list, so one run shows all there is to correct.
    for (auto& f : faults) err << f << "\n";
    if (!faults.empty()) return kFailed;
    out << "content in " << folder << " is valid\n";
    return kOk;
}

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o = parseOptions(
        args, 1,
        {"--data", "--seed", "--fps", "--script", "--events", "--log", "--content", "--record"});
    if (o.error.empty() && !o.positional.empty())
        o.error = "unexpected '" + shownText(o.positional[0]) + "'";
    SessionOptions options;
    options.dataFolder = dataOption(o);
    if (auto it = o.values.find("--seed"); o.error.empty() && it != o.values.end()) {
        auto seed = parseNumber<uint64_t>(it->second);
        if (!seed)
            o.error = "--seed needs a whole number";
        else
            options.seed = *seed;
    }
    if (auto it = o.values.find("--fps"); o.error.empty() && it != o.values.end()) {
        auto fps = parseNumber<int>(it->second);
        if (!fps || *fps < 1 || *fps > 1000)
            o.error = "--fps needs a whole number from 1 to 1000";
        else
            options.fps = *fps;
    }
    if (!o.error.empty()) {
        err << o.error << "\n" << kUsage;
        return kBadUsage;
    }

    // Stays as constructed when no --script is given; the demo then plays in place of runAll.
    ParsedScript script;
    bool demo = false;
    if (auto it = o.values.find("--script"); it != o.values.end()) {
        std::string text, why;
        if (!readFile(it->second, text, why)) {
            err << "cannot read the script " << shownText(it->second) << ": " << why << "\n";
            return kBadUsage;
        }
        // Parsed whole before the session and the output files exist, so a malformed line ends the
        // run without emptying an earlier recording, log or events file.
        script = parseScript(text);
        if (script.error) {
            err << *script.error << "\n";
            return kBadUsage;
        }
    } else {
        demo = true;
    }

    auto it = o.values.find("--content");
    const std::string contentFolder = it != o.values.end() ? it->second : defaultContentFolder();
    content::LoadResult loaded = content::loadContent(contentFolder);
    if (!loaded.content) {
        for (auto& f : loaded.faults) err << f << "\n";
        return kFailed;
    }

    // Declared after `loaded`, and so destroyed before it; the scenes are registered with a
    // reference to that content, so keep this order.
    Session session(options, out);
    std::unique_ptr<std::ofstream> recordFile;
    if (auto r = o.values.find("--record"); r != o.values.end()) {
        std::string why;
        // Worked out before the file is opened, because opening it empties whatever recording was
        // there.
        const auto identity = replay::contentIdentity(contentFolder, why);
        if (!identity) {
            err << why << "\n";
            return kFailed;
        }
        recordFile = std::make_unique<std::ofstream>(r->second, std::ios::binary);
        if (!*recordFile) {
            err << "cannot write the recording " << shownText(r->second) << "\n";
            return kBadUsage;
        }
        // Has to come before runBeforeStart and boot, so that the recorder is in place for the
        // outside-world settings and the first frames.
        session.recordTo(
            [f = recordFile.get()](std::string_view text) {
                f->write(text.data(), static_cast<std::streamsize>(text.size()));
            },
            *identity);
    }
    Log& log = session.engine().log();
    // With --log, lines of every level go to the file and none are sent to `err` from here.
    // Without it, only warnings and worse reach `err`.
    std::unique_ptr<std::ofstream> logFile;
    if (auto l = o.values.find("--log"); l != o.values.end()) {
        logFile = std::make_unique<std::ofstream>(l->second);
        if (!*logFile) {
            err << "cannot write the log file " << l->second << "\n";
            return kBadUsage;
        }
        log.addSink([f = logFile.get()](const LogLine& line) {
            *f << logLevelName(line.level) << ": " << line.text << "\n";
        });
    } else {
        log.addSink([&err](const LogLine& line) {
            if (line.level >= LogLevel::Warning)
                err << logLevelName(line.level) << ": " << line.text << "\n";
        });
    }

    const content::Content& gameContent = *loaded.content;
    // What the outside world answers from the very first frame.
    if (!session.runBeforeStart(script)) {
        err << session.error() << "\n";
        return kBadUsage;
    }
    // The content is captured by reference and handed to the scenes while the session boots; a
    // failure here is exit code 1, unlike a failed script command, which is 2.
    if (!session.boot([&](Engine& e) { scenes::registerGameScenes(e, gameContent); })) {
        err << session.error() << "\n";
        return kFailed;
    }
    std::unique_ptr<std::ofstream> eventsFile;
    int eventsError = 0;  // the first failed write's errno
    if (auto ev = o.values.find("--events"); ev != o.values.end()) {
        eventsFile = std::make_unique<std::ofstream>(ev->second);
        if (!*eventsFile) {
            err << "cannot write the events file " << ev->second << "\n";
            return kBadUsage;
        }
        // Events recorded up to this point are copied first and the writer added afterwards, so
        // the file holds them too, ahead of the later ones and without repeats.
        for (auto& r : session.events().records()) *eventsFile << r.toJson() << "\n";
        session.events().addWriter([f = eventsFile.get(), &eventsError](const std::string& line) {
            // After a failed write no further lines are tried, so `eventsError` keeps the cause of
            // the first failure.
            if (!*f) return;
            errno = 0;
            *f << line << "\n";
            errno = 0;
            // Each line is pushed out as it happens, so a full disk shows at the line that met it.
            // EIO stands in when errno says nothing, which keeps `eventsError` non-zero after any
            // failure seen here.
            f->flush();
            if (!*f && !eventsError) eventsError = errno ? errno : EIO;
        });
    }

    int code = kOk;
    if (demo) {
        code = runDemo(session, out) ? kOk : kFailed;
        if (code != kOk) err << session.error() << "\n";
    } else if (!session.runAll(script)) {
        err << session.error() << "\n";
        code = kBadUsage;
    }
    // Done after a failed script or demo as well, since the check for unsaved progress below
    // counts on a quit having committed. When session.quit() returns false, the application is
    // told directly and given one more frame.
    if (!session.quit()) {
        session.engine().application().quit();
        session.driver().frames(1, options.fps);
    }
    // Placed after the last frame, so the quit is part of the recording, and before the
    // recording's stream is flushed below.
    session.finishRecording();
    // The quit above committed; what is still pending could not be written.
    if (PreferenceStore& prefs = session.prefs(); prefs.hasUnsavedChanges()) {
        err << "progress not saved: " << prefs.unsavedChangeCount()
            << " change(s) could not be written (" << prefs.saveError() << ")\n";
        // An earlier failure keeps its code: a script that failed with 2 still exits with 2 when
        // saving fails too.
        if (code == kOk) code = kFailed;
    }
    bool written = flushedCleanly(out, "the standard output", err);
    // The call stands to the left of && in each of these, so every stream is flushed and reported
    // even after another has failed.
    if (eventsFile)
        written = flushedCleanly(*eventsFile, "the events file", err, eventsError) && written;
    if (logFile) written = flushedCleanly(*logFile, "the log file", err) && written;
    if (recordFile) written = flushedCleanly(*recordFile, "the recording", err) && written;
    if (!written && code == kOk) code = kFailed;
    return code;
}

// Gathers the options and the recording's text into a ReplayCommand; the replay proper, and the
// exit code after that, come from replay::runReplay. Without --until no frame limit is set.
int runReplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o = parseOptions(args, 1, {"--events", "--data", "--until", "--content"});
    if (o.error.empty() && o.positional.size() != 1) o.error = "replay: name one recording file";
    replay::ReplayCommand command;
    if (auto it = o.values.find("--until"); o.error.empty() && it != o.values.end()) {
        auto frame = parseNumber<uint64_t>(it->second);
        if (!frame)
            o.error = "--until needs a frame number";
        else
            command.untilFrame = *frame;
    }
    if (!o.error.empty()) {
        err << o.error << "\n" << kUsage;
        return kBadUsage;
    }
    std::string why;
    if (!readFile(o.positional[0], command.recordingText, why)) {
        err << "cannot read the recording " << shownText(o.positional[0]) << ": " << why << "\n";
        return kFailed;
    }
    auto content = o.values.find("--content");
    command.contentFolder = content != o.values.end() ? content->second : defaultContentFolder();
    command.dataFolder = dataOption(o);
    if (auto ev = o.values.find("--events"); ev != o.values.end()) command.eventsFile = ev->second;
    return replay::runReplay(command, out, err);
}

// The verb and the number of words are checked before the data folder is resolved, so a mistyped
// command leaves the folder alone.
int runPrefs(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o = parseOptions(args, 1, {"--data"});
    const auto& p = o.positional;
    auto usage = [&](const std::string& why) {
        err << why << "\n" << kUsage;
        return kBadUsage;
    };
    if (!o.error.empty()) return usage(o.error);
    if (p.empty()) return usage("prefs: say dump, get, set or reset");
    const std::string& verb = p[0];
    // The count includes the verb, so `set KEY TYPE VALUE` makes 4. An unknown verb gets 1 here
    // but is turned down before the count is compared.
    const size_t expected = verb == "get" ? 2 : verb == "set" ? 4 : 1;
    if (verb != "dump" && verb != "get" && verb != "set" && verb != "reset")
        return usage("prefs: unknown action '" + shownText(verb) + "'");
    if (p.size() != expected) return usage("prefs " + verb + ": wrong number of arguments");

    Log log;
    // Added before the folder is resolved, because that failure returns without a message of its
    // own here.
    log.addSink([&err](const LogLine& line) {
        if (line.level >= LogLevel::Warning)
            err << logLevelName(line.level) << ": " << line.text << "\n";
    });
    auto folder = resolveDataFolder(dataOption(o), log);
    if (!folder) return kFailed;
    if (verb == "set") {
        // Only `set` can bring a new key into the store, so only `set` checks it; `get` with an
        // odd key just finds nothing.
        if (auto problem = keyProblem(p[1])) return usage("prefs set: " + *problem);
    }
    PreferenceStore store(openPreferencesInFolder(*folder, log), log);

    if (verb == "dump") {
        out << preferencesJson(store.snapshot()) << "\n";
        return flushedCleanly(out, "the standard output", err) ? kOk : kFailed;
    }
    if (verb == "get") {
        // The command does not say which type the key has, so the snapshot is searched and the
        // value printed as whatever type it holds.
        for (const auto& e : store.snapshot()) {
            if (e.key == p[1]) {
                out << preferenceValueText(e.value) << "\n";
                return kOk;
            }
        }
        err << "no key '" << shownText(p[1]) << "'\n";
        return kFailed;
    }
    if (verb == "reset") {
        store.deleteAll();
        return store.save() ? kOk : kFailed;
    }
    PreferenceType type;
    if (!preferenceTypeFromName(p[2], type))
        return usage("prefs set: TYPE is int, float or string");
    const std::string& text = p[3];
    switch (type) {
        case PreferenceType::Int: {
            auto v = parseNumber<int>(text);
            if (!v) return usage("prefs set: '" + shownText(text) + "' is not an int");
            store.setInt(p[1], *v);
            break;
        }
        case PreferenceType::Float: {
            auto v = parseNumber<float>(text);
            // from_chars reads "inf" and "nan" as floats, hence the extra test; "1e50" is already
            // refused as out of range.
            if (!v || !std::isfinite(*v))
                return usage("prefs set: '" + shownText(text) + "' is not a float");
            store.setFloat(p[1], *v);
            break;
        }
        case PreferenceType::String:
            // Stored as given, empty text included. A value that starts with "--" needs the "--"
            // separator somewhere before it.
            store.setString(p[1], text);
            break;
    }
    // The setters' results are not looked at; the exit code rests on whether this save succeeds.
    return store.save() ? kOk : kFailed;
}

}  // namespace bc::app
