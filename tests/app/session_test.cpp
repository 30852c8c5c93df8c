// Whole sessions from the splash screen: what the outside world hears and what gets stored.

#include "app_fixture.h"

#include <fstream>

#include "app/runner/demo.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/event_log.h"

namespace bc::app::test {
namespace {

TEST_F(ScenarioTest, StartingTheGameReportsTheFirstLevelAndStoresNothing) {
    Session& s = start();
    play("wait-until GamePlayManager 20\nwait 1\n");
    EXPECT_EQ(s.engine().scenes().activeSceneName(), "MainMenu");

    int levelStarts = 0;
    for (const EventRecord* r : s.events().find("game-analytics", "design_event")) {
        // Adds 1 for each event with this exact name, so other design events may be logged without
        // upsetting the count.
        levelStarts += std::get<std::string>(*r->argument("name")) == "QV_LVL_Start1";
    }
    EXPECT_EQ(levelStarts, 1);
    auto progression = s.events().find("game-analytics", "progression_event");
    // Fatal, because the next lines index element 0.
    ASSERT_EQ(progression.size(), 1u);
    EXPECT_EQ(std::get<int64_t>(*progression[0]->argument("status")), 1);
    EXPECT_EQ(std::get<std::string>(*progression[0]->argument("name")), "1");

    play("quit\n");
    // The session is closed before the command opens the same directory, so the dump shows what
    // was really left in storage.
    session.reset();
    ASSERT_EQ(command({"prefs", "dump", "--data", data.string()}), 0) << cmdErr.str();
    EXPECT_EQ(cmdOut.str(), "{}\n") << "merely starting writes no key";
}

TEST_F(ScenarioTest, ABadScriptLineStopsTheSessionWithItsLine) {
    // The script lies beside the data directory, not in it, which is why the test removes it
    // itself at the end.
    const auto script = data.string() + ".script";
    std::ofstream(script) << "wait 1\npress NoSuchButton\n";
    EXPECT_EQ(command({"sim", "--data", data.string(), "--script", script}), 2);
    // This line parses and fails only when it is run, so just the start of the message is fixed.
    // The unknown command below is caught in parsing, and its error must be the entire output.
    EXPECT_NE(cmdErr.str().find("line 2: press NoSuchButton: "), std::string::npos) << cmdErr.str();

    std::ofstream(script) << "wait 1\nfly away\n";
    EXPECT_EQ(command({"sim", "--data", data.string(), "--script", script}), 2);
    EXPECT_EQ(cmdErr.str(), "line 2: unknown command 'fly'\n");
    std::filesystem::remove(script);
}

TEST_F(ScenarioTest, PrefsCommandReadsAndWritesTheStore) {
    const std::string dir = data.string();
    EXPECT_EQ(command({"prefs", "set", "Cash", "int", "250", "--data", dir}), 0) << cmdErr.str();
    EXPECT_EQ(command({"prefs", "set", "Music", "float", "0.5", "--data", dir}), 0);
    EXPECT_EQ(command({"prefs", "set", "Name", "string", "a b", "--data", dir}), 0);
    EXPECT_EQ(command({"prefs", "get", "Cash", "--data", dir}), 0);
    EXPECT_EQ(cmdOut.str(), "250\n");
    EXPECT_EQ(command({"prefs", "dump", "--data", dir}), 0);
    EXPECT_EQ(cmdOut.str(), R"({"Cash":250,"Music":0.5,"Name":"a b"})"
                            "\n");

    // Exit code 2 means the command was misused: a bad value, type, subcommand or option. A
    // well-formed request for a key that is not stored gives 1.
    struct Bad {
        std::vector<std::string> args;
        int code;
    } bad[] = {
        {{"prefs", "set", "Cash", "int", "lots", "--data", dir}, 2},
        {{"prefs", "set", "Cash", "double", "1", "--data", dir}, 2},
        {{"prefs", "get", "Missing", "--data", dir}, 1},
        {{"prefs", "frobnicate", "--data", dir}, 2},
        {{"prefs", "dump", "--colour", "red"}, 2},
    };
    for (auto& b : bad) EXPECT_EQ(command(b.args), b.code) << b.args[1];

    // Run with values still stored, so the empty dump that follows is the work of the reset.
    EXPECT_EQ(command({"prefs", "reset", "--data", dir}), 0);
    EXPECT_EQ(command({"prefs", "dump", "--data", dir}), 0);
    EXPECT_EQ(cmdOut.str(), "{}\n");
}

TEST_F(ScenarioTest, CheckContentPassesOnTheShippedContent) {
    EXPECT_EQ(command({"check-content", (sourceDir() / "content").string()}), 0) << cmdErr.str();
    EXPECT_EQ(command({"check-content", (data / "nowhere").string()}), 1);
    EXPECT_FALSE(cmdErr.str().empty());
}

}  // namespace
}  // namespace bc::app::test

namespace bc::app::test {
namespace {

TEST_F(ScenarioTest, TheSecondLevelAsksForARatingBeforeTheWinPanel) {
    // Levels are stored from 0, so 1 selects the second level.
    ASSERT_EQ(
        command({"prefs", "set", "BrindlecourtCurrentLevel", "int", "1", "--data", data.string()}),
        0);
    Session& s = start();
    std::ostringstream narration;
    ASSERT_EQ(rideUntilWon(narration), RideOutcome::Won) << narration.str();
    // The panel has opened and closed by the time the ride returns, so the narration is the only
    // trace of it left to check.
    EXPECT_NE(narration.str().find("rate-us panel"), std::string::npos)
        << "the rating panel came first";
    EXPECT_EQ(s.engine().find("rateUsPanel"), nullptr) << "and closed again";
}

}  // namespace
}  // namespace bc::app::test
