/*
 * Turns the text of a scenario into a list of commands, or into one error that names the line.
 * parseScript() cuts the text into lines, drops comments, splits the rest into words and picks a
 * branch by the first word; the branch checks the number of arguments before it looks at them. The
 * helpers above it check numbers and words, so that whoever runs the commands gets values already
 * within bounds. The first problem ends the parse.
 */
#include "app/runner/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/runner/shown_text.h"

namespace bc::app {

namespace {

// Splits on any whitespace, so tabs and repeated spaces do not matter and the carriage return of a
// Windows line ending vanishes. There is no quoting: a name with a space in it becomes two words.
std::vector<std::string> tokens(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

// Accepts a word only if the whole of it is a number from 0 to kMaxScriptSeconds, both included:
// "1.5" gives 1.5, while "5s" stops at the "s" and is refused.
std::optional<double> parseSeconds(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan", and a NaN would pass both comparisons, hence the test
    // for a finite value.
    if (!std::isfinite(value) || value < 0 || value > kMaxScriptSeconds) return std::nullopt;
    return value;
}

// The same strictness for whole numbers: "1.5" stops at the point and is refused, and a value too
// large for an int comes back as an error in `ec`.
std::optional<int> parseCount(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > kMaxScriptFrames) {
        return std::nullopt;
    }
    return value;
}

bool isAdFormatWord(const std::string& word) {
    for (const char* f : kAdFormatWords)
        if (word == f) return true;
    return false;
}

// `command` is only the prefix of the error message; `allowed` holds the words accepted and is
// also what the message lists.
struct Choices {
    const char* command;
    std::vector<std::string> allowed;
};

}  // namespace

ParsedScript parseScript(std::string_view text) {
    ParsedScript result;
    int lineNumber = 0;
    size_t start = 0;
    // `<=` lets an empty text, and the empty piece after a final newline, go through the loop
    // once; both then leave at the check for no words.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines are counted too, so the number in an error matches what an
        // editor shows.
        ++lineNumber;
        // A `#` cuts the line even in the middle of a word: "press A#B" presses A.
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        auto words = tokens(line);
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        // Drops the commands already read, so a script with an error never yields a part that
        // could be run.
        auto fail = [&](const std::string& what) {
            result.error = "line " + std::to_string(lineNumber) + ": " + what;
            result.commands.clear();
            return result;
        };
        const std::string& verb = words[0];
        const size_t argc = words.size() - 1;
        ScriptCommand cmd;
        cmd.line = lineNumber;
        // Gives the usage text when the number of arguments is outside lo to hi, and nothing when
        // it fits. It must pass before a branch reads words[1] or beyond.
        auto expectArgs = [&](size_t lo, size_t hi,
                              const char* usage) -> std::optional<std::string> {
            if (argc < lo || argc > hi) return std::string("usage: ") + usage;
            return std::nullopt;
        };
        // Checks words[1] against the allowed words and stores the match in cmd.choice. For "ad
        // stop" the message is "ad: expected finish|close|fail, got 'stop'".
        auto choose = [&](const Choices& c) -> std::optional<std::string> {
            for (auto& a : c.allowed) {
                if (words[1] == a) {
                    cmd.choice = a;
                    return std::nullopt;
                }
            }
            std::string list;
            for (auto& a : c.allowed) list += (list.empty() ? "" : "|") + a;
            return std::string(c.command) + ": expected " + list + ", got '" + shownText(words[1]) +
                   "'";
        };
        // Stays empty as long as the line is good; each later check in a branch runs only if no
        // earlier one has failed.
        std::optional<std::string> problem;
        if (verb == "wait") {
            cmd.kind = CommandKind::Wait;
            problem = expectArgs(1, 1, "wait SECONDS");
            if (!problem) {
                auto s = parseSeconds(words[1]);
                if (!s)
                    problem = "wait: '" + shownText(words[1]) +
                              "' is not a number of seconds from 0 to " +
                              std::to_string(static_cast<int>(kMaxScriptSeconds));
                else
                    cmd.seconds = *s;
            }
        } else if (verb == "frames") {
            cmd.kind = CommandKind::Frames;
            problem = expectArgs(1, 1, "frames N");
            if (!problem) {
                auto n = parseCount(words[1]);
                if (!n)
                    problem = "frames: '" + shownText(words[1]) +
                              "' is not a whole number from 0 to " +
                              std::to_string(kMaxScriptFrames);
                else
                    cmd.frames = *n;
            }
        } else if (verb == "wait-until") {
            cmd.kind = CommandKind::WaitUntil;
            // The default stands unless a second argument replaces it below.
            cmd.seconds = kDefaultWaitUntilTimeout;
            problem = expectArgs(1, 2, "wait-until NAME [TIMEOUT]");
            if (!problem) {
                cmd.name = words[1];
                if (argc == 2) {
                    auto s = parseSeconds(words[2]);
                    if (!s)
                        problem = "wait-until: '" + shownText(words[2]) +
                                  "' is not a timeout of 0 to " +
                                  std::to_string(static_cast<int>(kMaxScriptSeconds)) + " seconds";
                    else
                        cmd.seconds = *s;
                }
            }
        } else if (verb == "press") {
            cmd.kind = CommandKind::Press;
            problem = expectArgs(1, 1, "press NAME");
            if (!problem) cmd.name = words[1];
        } else if (verb == "ad") {
            cmd.kind = CommandKind::Ad;
            problem = expectArgs(1, 1, "ad finish|close|fail");
            if (!problem) problem = choose({"ad", {"finish", "close", "fail"}});
        } else if (verb == "ads" && argc >= 1 && (words[1] == "fill" || words[1] == "nofill")) {
            // This form is told apart by its second word, and the test for argc keeps a bare "ads"
            // from reading it. For "ads nofill banner primary" the choice is "nofill", the name
            // "banner" and the network "primary"; without the last word the network stays empty.
            cmd.kind = CommandKind::Ads;
            cmd.choice = words[1];
            problem = expectArgs(2, 3, "ads fill|nofill FORMAT [mediation|primary]");
            if (!problem && !isAdFormatWord(words[2]))
                problem = "ads " + words[1] + ": unknown format '" + shownText(words[2]) + "'";
            if (!problem) cmd.name = words[2];
            if (!problem && argc == 3) {
                if (words[3] != "mediation" && words[3] != "primary")
                    problem = "ads " + words[1] + ": expected mediation|primary, got '" +
                              shownText(words[3]) + "'";
                else
                    cmd.network = words[3];
            }
        } else if (verb == "ads") {
            cmd.kind = CommandKind::Ads;
            problem = expectArgs(1, 1, "ads finish|close|fail|manual");
            if (!problem) problem = choose({"ads", {"finish", "close", "fail", "manual"}});
        } else if (verb == "clock") {
            cmd.kind = CommandKind::Clock;
            problem = expectArgs(1, 1, "clock +HOURS");
            if (!problem) {
                const std::string& h = words[1];
                // from_chars does not accept a leading plus, so it is cut off first: "+24" and
                // "24" both give 24. A lone "+" is left as it is and fails as a number.
                auto hours = parseSeconds(h.size() > 1 && h[0] == '+' ? h.substr(1) : h);
                if (!hours)
                    problem = "clock: '" + shownText(h) + "' is not a number of hours >= 0";
                else
                    cmd.seconds = *hours;
            }
        } else if (verb == "remote") {
            cmd.kind = CommandKind::Remote;
            problem = expectArgs(2, 2, "remote IsAppOpen true|false");
            if (!problem && words[1] != "IsAppOpen")
                problem =
                    "remote: the game reads only IsAppOpen, got '" + shownText(words[1]) + "'";
            if (!problem) {
                cmd.name = words[1];
                // Removes the key so that the value moves to words[1], where choose() looks:
                // "remote IsAppOpen true" becomes "remote true". The reference `verb` stays valid
                // because words[0] lies before the erased element.
                words.erase(words.begin() + 1);
                problem = choose({"remote IsAppOpen", {"true", "false"}});
            }
        } else if (verb == "fetch") {
            cmd.kind = CommandKind::Fetch;
            problem = expectArgs(1, 1, "fetch success|throttled|error|invalid|pending|canceled");
            if (!problem)
                problem = choose(
                    {"fetch", {"success", "throttled", "error", "invalid", "pending", "canceled"}});
        } else if (verb == "backend") {
            cmd.kind = CommandKind::Backend;
            problem = expectArgs(1, 1, "backend available|unavailable");
            if (!problem) problem = choose({"backend", {"available", "unavailable"}});
        } else if (verb == "consent") {
            cmd.kind = CommandKind::Consent;
            problem = expectArgs(1, 1, "consent undetermined|not-required|required|obtained");
            if (!problem)
                problem =
                    choose({"consent", {"undetermined", "not-required", "required", "obtained"}});
        } else if (verb == "consent-fails") {
            cmd.kind = CommandKind::ConsentFails;
            problem = expectArgs(1, 1, "consent-fails update|load|show|none");
            if (!problem) problem = choose({"consent-fails", {"update", "load", "show", "none"}});
        } else if (verb == "dump") {
            cmd.kind = CommandKind::Dump;
            problem = expectArgs(1, 1, "dump prefs|screen|events");
            if (!problem) problem = choose({"dump", {"prefs", "screen", "events"}});
        } else {
            // The commands without arguments share one table. A word found here with something
            // after it is reported as taking no arguments, not as unknown.
            struct Bare {
                const char* word;
                CommandKind kind;
            };
            static const Bare bare[] = {
                {"hold", CommandKind::Hold},     {"release", CommandKind::Release},
                {"back", CommandKind::Back},     {"background", CommandKind::Background},
                {"resume", CommandKind::Resume}, {"offline", CommandKind::Offline},
                {"online", CommandKind::Online}, {"quit", CommandKind::Quit},
            };
            bool known = false;
            for (auto& b : bare) {
                if (verb == b.word) {
                    known = true;
                    cmd.kind = b.kind;
                    if (argc != 0) problem = shownText(verb) + ": takes no arguments";
                }
            }
            if (!known) problem = "unknown command '" + shownText(verb) + "'";
        }
        // The one exit for errors: each branch only sets `problem`, and the line number is added
        // here.
        if (problem) return fail(*problem);
        result.commands.push_back(std::move(cmd));
        if (end == text.size()) break;
    }
    return result;
}

// Session uses this both to pick out the commands that go to OutsideWorld and to find the leading
// ones that run before boot. A kind added here also needs a case in OutsideWorld::set(), or
// running it fails.
bool isBeforeStart(CommandKind kind) {
    switch (kind) {
        case CommandKind::Offline:
        case CommandKind::Online:
        case CommandKind::Remote:
        case CommandKind::Fetch:
        case CommandKind::Backend:
        case CommandKind::Consent:
        case CommandKind::ConsentFails:
            return true;
        default:
            return false;
    }
}

}  // namespace bc::app
