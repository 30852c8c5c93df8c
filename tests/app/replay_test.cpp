// Sessions written down by `brindlecourt sim --record` and played again by `brindlecourt
// replay`: the same event log, the same stored preferences, and a clear refusal for a recording
// that cannot be trusted.

#include <fstream>
#include <iterator>

#include "app/replay/recording_text.h"
#include "app_fixture.h"

namespace bc::app::test {
namespace {

// Records a session with sim, replays it into a separate data folder and compares the two event
// logs and preference dumps byte for byte. record() leaves the recording and its event log beside
// the data folder, under names the tests look up again through path(). The refusal test instead
// damages the text of a good recording in several ways and expects the matching reason before
// anything is played. Files named through path() are listed in made and deleted in TearDown.
class ReplayTest : public ScenarioTest {
protected:
    void TearDown() override {
        // The list may hold a path twice or one that was never created; remove_all accepts both.
        for (const auto& p : made) std::filesystem::remove_all(p);
        ScenarioTest::TearDown();
    }

    // Only names the file and marks it for removal. The same name gives the same path, which is
    // how a test finds the event log that record() wrote. The result is a copy because a later
    // push_back may move the elements.
    std::filesystem::path path(const std::string& name) {
        made.push_back(data.string() + "-" + name);
        return made.back();
    }

    static std::string readText(const std::filesystem::path& file) {
        // Binary mode keeps line endings as they are, so comparisons and the seal see the exact
        // bytes.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void writeText(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    // Plays the script headless with a recording; the recording's path.
    std::filesystem::path record(const std::string& script, const std::string& name = "session") {
        const auto scriptFile = path(name + ".script");
        writeText(scriptFile, script);
        const auto recording = path(name + ".rec");
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // function that returns a path.
        EXPECT_EQ(
            command({"sim", "--data", data.string(), "--script", scriptFile.string(), "--events",
                     path(name + ".recorded-events").string(), "--record", recording.string()}),
            0)
            << cmdErr.str();
        return recording;
    }

    std::vector<std::filesystem::path> made;
};

// A script that cannot be opened reads as empty text.
std::string scriptFile(const char* name) {
    std::ifstream in(sourceDir() / "tests" / "app" / "scripts" / name);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(ReplayTest, AHeadlessSessionReplaysToTheSameEventLogPreferencesAndScreen) {
    struct Case {
        const char* what;
        std::string script;
    } cases[] = {
        {"the first level won", scriptFile("level_one_delivery_win.script")},
        {"an offline start", scriptFile("offline_start.script")},
        {"a reward multiplied by a video", scriptFile("win_panel_video_multiplier.script")},
        {"the outside world moving under the game",
         "fetch throttled\nconsent obtained\nwait-until TapToStart 20\nbackground\nclock +5\n"
         "resume\nwait 2\noffline\nwait 1\nonline\nback\nwait 1\nback\nwait 1\n"},
        {"ads left on screen, then closed by hand",
         "ads manual\nwait-until TapToStart 20\nwait 5\nad close\npress TapToStart\nhold\n"
         "wait 4\nrelease\nwait 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh profile, so the progress of one does not leak into the
        // next.
        std::filesystem::remove_all(data);
        const auto recording = record(c.script);
        // The comma expression runs the dump first and then copies its output, which the replay
        // below would overwrite.
        const std::string recordedPrefs =
            (command({"prefs", "dump", "--data", data.string()}), cmdOut.str());
        const auto replayData = path("replay-data");
        // path() names the same folder for every case, so the previous replay's data is cleared
        // first.
        std::filesystem::remove_all(replayData);
        const auto events = path("replayed-events");
        ASSERT_EQ(command({"replay", recording.string(), "--events", events.string(), "--data",
                           replayData.string()}),
                  0)
            << cmdErr.str();
        EXPECT_NE(cmdOut.str().find("the same end as the recording"), std::string::npos)
            << cmdOut.str();
        EXPECT_EQ(readText(events), readText(path("session.recorded-events")));
        ASSERT_EQ(command({"prefs", "dump", "--data", replayData.string()}), 0);
        EXPECT_EQ(cmdOut.str(), recordedPrefs);
    }
}

TEST_F(ReplayTest, StoredValuesOfEveryKindStartTheReplayBitForBit) {
    const std::string dir = data.string();
    // Values that a text format easily loses: spaces, a percent sign, a tab and non-ASCII text, an
    // empty string, the lowest 32-bit int, the sign of zero, and 1e-45, which rounds to the
    // smallest float above zero.
    const std::vector<std::vector<std::string>> sets = {
        {"key with spaces and 100%", "string", "two  spaces, a tab\there and é"},
        {"Tiny", "float", "1e-45"},
        {"NegativeZero", "float", "-0"},
        {"Third", "float", "0.33333334"},
        {"Lowest", "int", "-2147483648"},
        {"Empty", "string", ""},
    };
    for (const auto& s : sets)
        ASSERT_EQ(command({"prefs", "set", s[0], s[1], s[2], "--data", dir}), 0) << cmdErr.str();
    const auto recording = record("wait 1\n");
    command({"prefs", "dump", "--data", dir});
    const std::string recordedPrefs = cmdOut.str();
    // This folder holds none of the values set above, so the replay can get them only from the
    // recording.
    const auto replayData = path("replay-data");
    const auto events = path("replayed-events");
    EXPECT_EQ(command({"replay", recording.string(), "--data", replayData.string(), "--events",
                       events.string()}),
              0)
        << cmdErr.str();
    EXPECT_EQ(readText(events), readText(path("session.recorded-events")));
    command({"prefs", "dump", "--data", replayData.string()});
    EXPECT_EQ(cmdOut.str(), recordedPrefs);
    // Both dumps could lose the minus sign alike and still be equal, so the sign is checked by
    // itself.
    EXPECT_NE(recordedPrefs.find("\"NegativeZero\":-0.0"), std::string::npos) << recordedPrefs;
}

TEST_F(ReplayTest, UntilStopsAtThatFrameAndShowsTheScreenThere) {
    const auto recording = record(scriptFile("level_one_delivery_win.script"));
    ASSERT_EQ(command({"replay", recording.string(), "--until", "90"}), 0) << cmdErr.str();
    EXPECT_NE(cmdOut.str().find("stopped at frame 90 of "), std::string::npos) << cmdOut.str();
    // rfind with position 0 matches only at the very start, so the screen must be the first thing
    // printed.
    EXPECT_EQ(cmdOut.str().rfind("{\"scene\":", 0), 0u) << cmdOut.str();
    // Early on, the level has not been won: no win panel yet.
    EXPECT_EQ(cmdOut.str().find("GameWinLevelTxt"), std::string::npos);
}

TEST_F(ReplayTest, ARecordingThatCannotBeTrustedIsRefusedWithItsReason) {
    const auto recording = record("wait-until TapToStart 20\npress TapToStart\nwait 1\n");
    const std::string whole = readText(recording);
    // Replaces the last line with a seal that fits the edited text, so the damage gets past the
    // seal check and reaches the line reader. The search starts at size - 2 to skip the final
    // newline: in "a\nend 5 x\n", 10 bytes long, it starts at 8, finds the newline at 1 and cuts
    // from 2. The hash then covers "a\n", newline included.
    auto reseal = [](std::string body) {
        const size_t sealStart = body.rfind('\n', body.size() - 2) + 1;
        body.erase(sealStart);
        replay::Fnv1a hash;
        hash.add(body);
        return body + "end 0 " + replay::hexText(hash.value()) + "\n";
    };
    // Finds the first line starting with "f " past the halfway point; adding 3 skips the newline,
    // the letter and the space, so a match at 500 gives 503.
    const size_t middle = whole.find("\nf ", whole.size() / 2) + 3;
    std::string flipped = whole;
    // Swapping one digit for another keeps the length and the line's form, which leaves the seal
    // to reveal the change.
    flipped[middle] = flipped[middle] == '1' ? '2' : '1';
    std::string badLine = whole;
    // Adding 1 places the new line after the newline that was found, so it stands on a line of its
    // own.
    badLine.insert(whole.find("\ns\n") + 1, "p sideways 0 1 2\n");

    const auto otherContent = path("other-content");
    std::filesystem::copy(sourceDir() / "content", otherContent,
                          std::filesystem::copy_options::recursive);
    // A trailing space leaves the JSON's meaning unchanged, yet the replay must still refuse: the
    // content has to match in its bytes.
    std::ofstream(otherContent / "settings.json", std::ios::app) << " ";

    // The expected messages also fix the order of the checks. The version case breaks the seal
    // too, but must be refused for its version, which tells the player more than "damaged" would.
    struct Case {
        const char* what;
        std::string text;
        std::string contentFolder;
        const char* message;
    } cases[] = {
        {"not a recording", "name,score\nrider,3\n", "", "not a recording"},
        {"another version", "brindlecourt-recording 2" + whole.substr(whole.find('\n')), "",
         "format version 2; this game reads version 1"},
        {"cut off mid-line", whole.substr(0, whole.size() / 2), "", "truncated"},
        {"cut off before its seal", whole.substr(0, whole.rfind("end ")), "",
         "its last line is not the 'end' seal"},
        {"a byte changed", flipped, "", "damaged: its bytes do not match the seal"},
        {"a line it cannot read", reseal(badLine), "", "unreadable event"},
        {"made with other content", whole, otherContent.string(), "made with other content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = path("refused.rec");
        writeText(file, c.text);
        std::vector<std::string> args = {"replay", file.string()};
        // An empty folder name leaves out --content, so the case runs on the same content as the
        // recording.
        if (!c.contentFolder.empty()) args.insert(args.end(), {"--content", c.contentFolder});
        EXPECT_EQ(command(args), 1);
        EXPECT_NE(cmdErr.str().find(c.message), std::string::npos) << cmdErr.str();
        EXPECT_EQ(cmdOut.str(), "") << "nothing is played";
    }
}

}  // namespace
}  // namespace bc::app::test
