// The whole loop of the game, headless: the menu, a level won through the results panels back to
// a fresh menu, a crash and a restart, and every menu screen opened and closed.

#include "app_fixture.h"

#include "platform/prefs/preference_store.h"
#include "platform/sdk/event_log.h"

namespace bc::app::test {
namespace {

// Plays the shipped menus and levels with short scripts, then checks what is on screen, what was
// stored and which analytics events were sent. A screen counts as open when the engine finds an
// object of its name. Stored values must be set before start(), while successive play() calls
// carry on in the same session.
bool active(Session& s, const char* name) {
    return s.engine().find(name) != nullptr;
}

TEST_F(ScenarioTest, WinningLevelOneAdvancesToAFreshMenuWithTheReward) {
    Session& s = start();
    // The reward is read from the content, so retuning the level table does not break the test.
    // Index 0 is the level a fresh profile plays.
    const int reward = content.content->levelTable.Levels.at(0).Reward;
    play(
        "wait-until TapToStart 20\n"
        "press TapToStart\n"
        "hold\n"
        "wait-until WinPanel 120\n"
        "release\n"
        "wait 4\n"
        "press Nothanks\n"
        "wait-until progressionContinBtn 10\n"
        "wait 4\n"
        "press progressionContinBtn\n"
        "wait 1\n"
        "wait-until TapToStart 20\n");
    // The stored level counts from zero, so 1 means the second level. The default of -1 tells a
    // missing key from a real value.
    EXPECT_EQ(s.prefs().getInt("BrindlecourtCurrentLevel", -1), 1);
    // A fresh profile starts with 100, so a reward of 50 would leave 150.
    EXPECT_EQ(s.prefs().getInt("Cash", -1), 100 + reward);
    EXPECT_FALSE(active(s, "GamePlayCanvas")) << "a fresh menu";
    EXPECT_TRUE(active(s, "MainMenu"));

    int completes = 0;
    for (const EventRecord* r : s.events().find("game-analytics", "design_event")) {
        completes += std::get<std::string>(*r->argument("name")) == "QV_LVL_Complete1";
    }
    // An exact count also catches a win that is reported twice.
    EXPECT_EQ(completes, 1);
}

TEST_F(ScenarioTest, ACrashFailsTheLevelAndRestartReplaysIt) {
    ASSERT_EQ(
        command({"prefs", "set", "BrindlecourtCurrentLevel", "int", "1", "--data", data.string()}),
        0);
    Session& s = start();
    play(
        "wait-until TapToStart 20\n"
        "press TapToStart\n"
        "hold\n"
        "wait-until GameFailPanel 120\n"
        "release\n"
        "wait 2\n"
        "press Restart\n"
        "wait 1\n"
        "wait-until TapToStart 20\n");
    EXPECT_EQ(s.prefs().getInt("BrindlecourtCurrentLevel", -1), 1) << "the same level again";
    int fails = 0, starts = 0;
    for (const EventRecord* r : s.events().find("game-analytics", "progression_event")) {
        // Status 1 is a start and 3 a fail. One start comes from the first ride and one from the
        // replay.
        const auto status = std::get<int64_t>(*r->argument("status"));
        fails += status == 3;
        starts += status == 1;
    }
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(starts, 2) << "the level started again after the restart";
}

TEST_F(ScenarioTest, EveryMenuScreenOpensAndClosesByItsButtonsAndBack) {
    Session& s = start();
    play("wait-until TapToStart 20\n");
    struct Case {
        const char* open;
        // Names mislead here: the shop button opens Store, and the armoury button opens Shop.
        const char* screen;
    } cases[] = {{"OnShopButton", "Store"}, {"OnArmouryButton", "Shop"}};
    for (const auto& c : cases) {
        play(std::string("press ") + c.open + "\n");
        EXPECT_TRUE(active(s, c.screen)) << c.open;
        EXPECT_FALSE(active(s, "TapToStart")) << c.open;
        play("press BackBtn\n");
        EXPECT_FALSE(active(s, c.screen)) << c.open;
        EXPECT_TRUE(active(s, "TapToStart")) << c.open;
    }
    // The main screen shows the settings button instead of a back button.
    EXPECT_FALSE(active(s, "BackBtn"));
    play("press settingsBtn\n");
    EXPECT_TRUE(active(s, "settings"));
    // The same button opens and closes the settings, so a second press must undo the first.
    play("press settingsBtn\n");
    EXPECT_FALSE(active(s, "settings"));
}

}  // namespace
}  // namespace bc::app::test
