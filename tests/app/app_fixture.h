#pragma once
// Runs whole headless sessions for scenario tests: the shipped content, a fresh data folder
// per test, the game's scenes, and a script.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/runner/commands.h"
#include "app/runner/demo.h"
#include "app/runner/session.h"
#include "scenes/content/content.h"
#include "scenes/game_scenes.h"

namespace bc::app::test {

inline std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("BC_TEST_SOURCE_DIR"); dir && *dir) return dir;
    std::filesystem::path p = std::filesystem::current_path();
    while (!p.empty() && !std::filesystem::exists(p / "content" / "levels.json")) {
        if (p == p.parent_path()) break;
        p = p.parent_path();
    }
    return p;
}

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data = std::filesystem::temp_directory_path() /
               (std::string("bc-scenario-") + info->test_suite_name() + "-" + info->name() + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        content = content::loadContent(sourceDir() / "content");
        ASSERT_TRUE(content.ok()) << (content.faults.empty() ? "" : content.faults[0]);
    }
    void TearDown() override { std::filesystem::remove_all(data); }

    // Starts a session from the splash scene; false if it could not boot. `beforeStart` holds
    // script lines that set what the outside world answers from the first frame on.
    Session& start(const std::string& beforeStart = "") {
        SessionOptions options;
        options.dataFolder = data;
        session = std::make_unique<Session>(options, out);
        ParsedScript setup = parseScript(beforeStart);
        EXPECT_FALSE(setup.error) << *setup.error;
        EXPECT_TRUE(session->runBeforeStart(setup)) << session->error();
        EXPECT_TRUE(setup.commands.empty()) << "only before-start lines belong in beforeStart";
        const content::Content& c = *content.content;
        EXPECT_TRUE(session->boot([&c](Engine& e) { scenes::registerGameScenes(e, c); }))
            << session->error();
        return *session;
    }

    // Runs script lines; fails the test with the session's error when a line fails.
    void play(const std::string& script) {
        ParsedScript parsed = parseScript(script);
        ASSERT_FALSE(parsed.error) << *parsed.error;
        ASSERT_TRUE(session->runAll(parsed)) << session->error();
    }

    // From the menu, rides the level until it is won (a five-star rating on the way where the
    // rate-us panel comes up), restarting after a crash; `narration` tells how it went.
    RideOutcome rideUntilWon(std::ostringstream& narration, int attempts = 4) {
        play("wait-until TapToStart 20\n");
        std::vector<double> crashes;
        RideOutcome outcome = RideOutcome::Failed;
        for (int attempt = 0; attempt < attempts && outcome == RideOutcome::Failed; ++attempt) {
            outcome = rideOnce(*session, crashes, narration);
            if (outcome == RideOutcome::Failed)
                play("wait 2\npress Restart\nwait-until TapToStart 20\n");
        }
        return outcome;
    }

    // The `brindlecourt` command with its output captured.
    int command(std::vector<std::string> args) {
        cmdOut.str("");
        cmdErr.str("");
        return runCommand(args, cmdOut, cmdErr);
    }

    std::filesystem::path data;
    content::LoadResult content;
    std::ostringstream out, cmdOut, cmdErr;
    std::unique_ptr<Session> session;
};

}  // namespace bc::app::test
