// Parsing scenario scripts: every command, comments, and one clear error per bad line.

#include <gtest/gtest.h>

#include "app/runner/script.h"

namespace bc::app {
namespace {

TEST(ScriptTest, ParsesEveryCommand) {
    auto parsed = parseScript(
        "# a comment\n"
        "wait 1.5\n"
        "\n"
        "frames 3   # trailing comment\n"
        "wait-until WinPanel\n"
        "wait-until GameFailPanel 12\n"
        "press TapToStart\n"
        "hold\nrelease\n"
        "ad finish\nads manual\n"
        "background\nresume\noffline\nonline\n"
        "dump screen\n"
        "quit");
    // The streamed message is evaluated only when the assertion fails, so the error is not
    // dereferenced when there is none.
    ASSERT_FALSE(parsed.error) << *parsed.error;
    ASSERT_EQ(parsed.commands.size(), 15u);
    const auto& c = parsed.commands;
    EXPECT_EQ(c[0].kind, CommandKind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].frames, 3);
    EXPECT_EQ(c[2].name, "WinPanel");
    // An omitted timeout is filled in by the parser, in the same field that holds an explicit one
    // such as the 12 below.
    EXPECT_DOUBLE_EQ(c[2].seconds, kDefaultWaitUntilTimeout);
    EXPECT_DOUBLE_EQ(c[3].seconds, 12);
    EXPECT_EQ(c[4].kind, CommandKind::Press);
    EXPECT_EQ(c[4].name, "TapToStart");
    EXPECT_EQ(c[7].choice, "finish");
    EXPECT_EQ(c[8].choice, "manual");
    EXPECT_EQ(c[13].kind, CommandKind::Dump);
    EXPECT_EQ(c[13].choice, "screen");
    EXPECT_EQ(c[14].kind, CommandKind::Quit);
    // The last line has no newline after it and must still be parsed.
    EXPECT_EQ(c[14].line, 17);
}

TEST(ScriptTest, ParsesTheAdNetworkFillAndTheDeviceClock) {
    auto parsed = parseScript("ads nofill rewarded\nads fill all primary\nclock +4\nclock 0.5\n");
    ASSERT_FALSE(parsed.error) << *parsed.error;
    ASSERT_EQ(parsed.commands.size(), 4u);
    const auto& c = parsed.commands;
    EXPECT_EQ(c[0].kind, CommandKind::Ads);
    EXPECT_EQ(c[0].choice, "nofill");
    EXPECT_EQ(c[0].name, "rewarded");
    // The network is optional; leaving it out gives an empty string rather than an error.
    EXPECT_EQ(c[0].network, "");
    EXPECT_EQ(c[1].choice, "fill");
    EXPECT_EQ(c[1].name, "all");
    EXPECT_EQ(c[1].network, "primary");
    // Hours are kept in the seconds field as written, unconverted: +4 gives 4, and the plus sign
    // may be left out.
    EXPECT_EQ(c[2].kind, CommandKind::Clock);
    EXPECT_DOUBLE_EQ(c[2].seconds, 4);
    EXPECT_DOUBLE_EQ(c[3].seconds, 0.5);
}

TEST(ScriptTest, BadLinesNameTheirLine) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"jump", "line 1: unknown command 'jump'"},
        {"wait\n", "line 1: usage: wait SECONDS"},
        {"hold\nwait -1", "line 2: wait: '-1' is not a number of seconds from 0 to 3600"},
        {"wait 2s", "line 1: wait: '2s' is not a number of seconds from 0 to 3600"},
        {"frames 1.5", "line 1: frames: '1.5' is not a whole number from 0 to 360000"},
        // Numbers a typo away from hours of play, or past what a frame count can hold.
        {"wait 86400", "line 1: wait: '86400' is not a number of seconds from 0 to 3600"},
        {"wait 1e300", "line 1: wait: '1e300' is not a number of seconds from 0 to 3600"},
        {"frames 2147483647",
         "line 1: frames: '2147483647' is not a whole number from 0 to 360000"},
        {"wait-until X 1e300", "line 1: wait-until: '1e300' is not a timeout of 0 to 3600 seconds"},
        {"# c\n\nad skip", "line 3: ad: expected finish|close|fail, got 'skip'"},
        {"ads", "line 1: usage: ads finish|close|fail|manual"},
        {"dump all", "line 1: dump: expected prefs|screen|events, got 'all'"},
        {"hold now", "line 1: hold: takes no arguments"},
        {"wait-until A B", "line 1: wait-until: 'B' is not a timeout of 0 to 3600 seconds"},
        {"press", "line 1: usage: press NAME"},
        {"ads nofill", "line 1: usage: ads fill|nofill FORMAT [mediation|primary]"},
        {"ads nofill video", "line 1: ads nofill: unknown format 'video'"},
        {"ads fill banner both", "line 1: ads fill: expected mediation|primary, got 'both'"},
        {"clock", "line 1: usage: clock +HOURS"},
        {"clock -2", "line 1: clock: '-2' is not a number of hours >= 0"},
        {"clock +4h", "line 1: clock: '+4h' is not a number of hours >= 0"},
        {"remote IsAppOpen maybe", "line 1: remote IsAppOpen: expected true|false, got 'maybe'"},
        {"remote Other true", "line 1: remote: the game reads only IsAppOpen, got 'Other'"},
        {"remote IsAppOpen", "line 1: usage: remote IsAppOpen true|false"},
        {"fetch later",
         "line 1: fetch: expected success|throttled|error|invalid|pending|canceled, got 'later'"},
        {"backend down", "line 1: backend: expected available|unavailable, got 'down'"},
        {"consent given",
         "line 1: consent: expected undetermined|not-required|required|obtained, got 'given'"},
        {"consent-fails all", "line 1: consent-fails: expected update|load|show|none, got 'all'"},
        {"back twice", "line 1: back: takes no arguments"},
    };
    for (auto& c : cases) {
        auto parsed = parseScript(c.script);
        ASSERT_TRUE(parsed.error) << c.script;
        EXPECT_EQ(*parsed.error, c.error);
        // One bad line discards the whole script. In "hold\nwait -1" the hold is valid, yet no
        // command is returned, so a caller cannot run the first half by mistake.
        EXPECT_TRUE(parsed.commands.empty());
    }
}

TEST(ScriptTest, TheOutsideWorldsAnswersAreBeforeStartCommands) {
    auto parsed = parseScript(
        "offline\nremote IsAppOpen false\nfetch throttled\nbackend unavailable\n"
        "consent not-required\nconsent-fails show\nwait 1\nonline\n");
    ASSERT_FALSE(parsed.error) << *parsed.error;
    ASSERT_EQ(parsed.commands.size(), 8u);
    const auto& c = parsed.commands;
    EXPECT_EQ(c[1].kind, CommandKind::Remote);
    EXPECT_EQ(c[1].name, "IsAppOpen");
    EXPECT_EQ(c[1].choice, "false");
    EXPECT_EQ(c[2].choice, "throttled");
    EXPECT_EQ(c[4].choice, "not-required");
    EXPECT_EQ(c[5].choice, "show");
    // Index 6 is the wait, the one command here that needs a running game. The answer depends on
    // the kind alone, not the position: online comes after the wait and still counts as
    // before-start.
    for (size_t i = 0; i < c.size(); ++i)
        EXPECT_EQ(isBeforeStart(c[i].kind), i != 6) << "line " << c[i].line;
}

TEST(ScriptTest, TheLongestScriptNumbersAreAccepted) {
    // Both limits are inclusive: 3600 seconds and 360000 frames are the largest values taken. Only
    // the frame count is read back; for the two waits the absence of an error is the check.
    auto parsed = parseScript("wait 3600\nframes 360000\nwait-until X 3600\n");
    ASSERT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(parsed.commands[1].frames, 360000);
}

TEST(ScriptTest, AHugeBadLineIsQuotedShortAndOnOneLine) {
    // 1 << 20 makes a word of 1,048,576 characters, far beyond what an error line should repeat.
    const std::string verb(1 << 20, 'x');
    // Each script reaches a different message that quotes its input: the unknown command, the wait
    // and clock numbers, the ad result, the ad format and the network. A new message that quotes
    // the script belongs in this list.
    for (const std::string& script :
         {verb, "wait " + verb, "ad \x01\x1b[2J" + verb, "clock \x1b[2J" + verb,
          "ads nofill \x1b[2J" + verb, "ads fill banner \x1b[2J" + verb}) {
        auto parsed = parseScript(script);
        ASSERT_TRUE(parsed.error);
        // The limit covers the whole message, its fixed wording as well as the quoted part.
        EXPECT_LT(parsed.error->size(), 300u);
        // \x1b starts a terminal control sequence, and \x1b[2J clears the screen, so a raw copy
        // would act on the terminal that prints the error.
        EXPECT_EQ(parsed.error->find('\x1b'), std::string::npos) << *parsed.error;
        // A shortened quote must say so by giving a size in bytes.
        EXPECT_NE(parsed.error->find("bytes)"), std::string::npos) << *parsed.error;
    }
}

}  // namespace
}  // namespace bc::app
