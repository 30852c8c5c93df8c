/*
 * Turns the argument words into a DesktopOptions in one pass from left to right, then checks the
 * one rule that spans two options. The first word it cannot use ends the pass with a message in
 * `error`. Number and size options go through strict helpers that refuse leftover text, while
 * paths are stored as given, without looking at the disk.
 */
#include "app/desktop/desktop_options.h"

#include <charconv>
#include <cmath>

#include "app/runner/commands.h"

namespace bc::desktop {

const char* const kDesktopUsage =
    "usage: brindlecourt-desktop [--data DIR] [--content DIR] [--seed N] [--window WxH]\n"
    "                            [--events FILE] [--log FILE] [--ads finish|close|fail]\n"
    "                            [--offline] [--record FILE]\n"
    "       brindlecourt-desktop --self-test [--screenshots DIR] [--docs DIR] [--content DIR]\n"
    "                                        [--record FILE]\n"
    "       brindlecourt-desktop --bench SECONDS [--content DIR]\n"
    "       brindlecourt-desktop --gallery [DIR] [--content DIR]\n";

namespace {

// The whole text must be the number: "12px" stops at the p and fails, as do an empty text, a
// leading space or plus sign, and a value too large for T. With an unsigned T a minus sign fails
// too. `out` can already be changed when leftover text makes the result false.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// not a number. Either size may have been written when this returns false, so the caller must then
// drop both.
bool parseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) &&
           width >= 120 && height >= 200 && width <= 16384 && height <= 16384;
}

}  // namespace

// Options are reset first, so nothing survives from an earlier call, but after a failure they are
// partly filled and must not be used. When an option is repeated the later value stands, and the
// last mode option decides the mode.
bool parseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& o,
                         std::string& error) {
    o = DesktopOptions{};
    o.contentFolder = app::defaultContentFolder();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop does not read it again as an option. At the end of
        // the list it sets `error` and leaves i and `into` alone.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--self-test") {
            o.mode = DesktopMode::SelfTest;
        } else if (a == "--gallery") {
            o.mode = DesktopMode::Gallery;
            // The folder is optional: the next word, unless it is another option.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.gallery = args[++i];
        } else if (a == "--bench") {
            if (!value(v)) return false;
            // The finite check is needed because from_chars accepts "nan", and NaN compares false
            // with both limits, so it would pass as a duration.
            if (!parseNumber(v, o.benchSeconds) || !std::isfinite(o.benchSeconds) ||
                o.benchSeconds <= 0 || o.benchSeconds > 3600) {
                error = "--bench needs a number of seconds from 0 to 3600";
                return false;
            }
            o.mode = DesktopMode::Bench;
        } else if (a == "--data") {
            if (!value(v)) return false;
            o.dataFolder = v;
        } else if (a == "--content") {
            if (!value(v)) return false;
            o.contentFolder = v;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!parseNumber(v, o.seed)) {
                error = "--seed needs a whole number";
                return false;
            }
        } else if (a == "--window") {
            if (!value(v)) return false;
            if (!parseSize(v, o.windowWidth, o.windowHeight)) {
                error = "--window needs WIDTHxHEIGHT, at least 120x200";
                return false;
            }
        } else if (a == "--events") {
            if (!value(v)) return false;
            o.eventsFile = v;
        } else if (a == "--log") {
            if (!value(v)) return false;
            o.logFile = v;
        } else if (a == "--ads") {
            if (!value(v)) return false;
            // Checked here so that a set adPolicy holds one of these three words and its readers
            // need not handle others.
            if (v != "finish" && v != "close" && v != "fail") {
                error = "--ads needs finish, close or fail";
                return false;
            }
            o.adPolicy = v;
        } else if (a == "--record") {
            if (!value(v)) return false;
            o.recordFile = v;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--screenshots") {
            if (!value(v)) return false;
            o.screenshots = v;
        } else if (a == "--docs") {
            if (!value(v)) return false;
            o.docs = v;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // Checked after the loop, so it holds whichever comes first, --data or the mode option.
    if (o.mode != DesktopMode::Play && o.dataFolder) {
        // Its profile is started afresh every run: it must never be the player's.
        error =
            "--data cannot be used with --self-test, --bench or --gallery: they keep their own "
            "profile";
        return false;
    }
    return true;
}

}  // namespace bc::desktop
