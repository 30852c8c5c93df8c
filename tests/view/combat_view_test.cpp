// What the player sees of a combat stretch: the aircraft fly far beyond the follow camera's
// view, and the scope, zoomed in, brings them on screen.

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/view/world_frame.h"

namespace bc::app::test {
namespace {

bool isEnemy(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const std::string& name = t->gameObject().name();
        if (name.rfind("Enemy", 0) == 0 && name.find("Waypoint") == std::string::npos &&
            name.find("Pivot") == std::string::npos) {
            return true;
        }
    }
    return false;
}

class CombatViewTest : public ScenarioTest {
protected:
    // Meshes described with and without the enemies.
    std::pair<size_t, size_t> meshes() {
        WorldFrameBuilder builder;
        WorldFrame all, withoutEnemies;
        EXPECT_TRUE(builder.build(session->engine(), all));
        EXPECT_TRUE(builder.build(session->engine(), withoutEnemies, isEnemy));
        return {all.meshes.size(), withoutEnemies.meshes.size()};
    }
};

TEST_F(CombatViewTest, TheScopeBringsTheFarAircraftOnScreen) {
    ASSERT_EQ(
        command({"prefs", "set", "BrindlecourtCurrentLevel", "int", "4", "--data", data.string()}),
        0)
        << cmdErr.str();
    start();
    play(
        "wait-until TapToStart 20\npress TapToStart\nhold\nwait-until ShootingScreen 60\n"
        "release\nwait 0.5\n");
    const auto [followAll, followWithout] = meshes();
    EXPECT_EQ(followAll, followWithout) << "out of the follow camera's sight";

    play("press ZoomPanelUI\nframes 1\n");
    const auto [scopeAll, scopeWithout] = meshes();
    EXPECT_GT(scopeAll, scopeWithout) << "the aircraft show in the scope";

    play("press ZoomPanelUI\nframes 1\n");
    const auto [backAll, backWithout] = meshes();
    EXPECT_EQ(backAll, backWithout) << "zoomed out again";
}

}  // namespace
}  // namespace bc::app::test
