// The warning sign over approaching traffic: when it shows, and that the frame description a
// front end draws carries it, on level 2's junction car in the shipped scene.

#include <gtest/gtest.h>

#include <cmath>

#include "app/app_fixture.h"
#include "app/view/world_frame.h"
#include "run/hazard_warning_mark.h"

namespace bc::app::test {
namespace {

TEST(HazardWarningMarkRule, WarnsOnlyWhileANearMoverDrawsNearer) {
    struct Case {
        float before, now;
        bool warns;
    };
    const Case cases[] = {
        {20, 19.8f, true}, {31, 30.5f, false},  // too far yet
        {10, 10, false},                        // standing (a train before its starter)
        {5, 5.2f, false},                       // moving away after its crossing
        {-1, 5, false},                         // first frame: no motion known
        {10, NAN, false},  {0.3f, 0.1f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HazardWarningMark::warns(c.before, c.now, 30), c.warns)
            << c.before << " " << c.now;
}

class HazardWarningSceneTest : public ScenarioTest {
protected:
    GameObject* inLevel2(const std::string& name) {
        for (GameObject* o : session->engine().findAllObjects(true)) {
            if (o->name() != name) continue;
            for (const Transform* t = o->transform().parent(); t; t = t->parent())
                if (t->gameObject().name() == "Level2") return o;
        }
        return nullptr;
    }
    // A mesh of the current frame at `at`.
    bool drawnAt(Vec3 at) {
        WorldFrameBuilder builder;
        WorldFrame frame;
        if (!builder.build(session->engine(), frame)) return false;
        for (const MeshDraw& m : frame.meshes)
            if (distance(m.position, at) < 0.05f) return true;
        return false;
    }
};

TEST_F(HazardWarningSceneTest, TheJunctionCarIsMarkedWhileItHeadsForTheRoadAndDrawn) {
    ASSERT_EQ(
        command({"prefs", "set", "BrindlecourtCurrentLevel", "int", "1", "--data", data.string()}),
        0);
    start();
    play("wait-until TapToStart 20\npress TapToStart\nhold\n");
    GameObject* car = inLevel2("Traffic1");
    GameObject* sign = inLevel2("TrafficWarning1");
    GameObject* dot = inLevel2("TrafficWarningDot1");
    ASSERT_TRUE(car && sign && dot);
    EXPECT_FALSE(sign->activeSelf()) << "nothing to warn of before the car runs";

    auto& driver = session->driver();
    ASSERT_TRUE(driver.runUntil([&] { return car->activeInHierarchy(); }, 30, 60));
    play("release\n");  // wait short of the junction and watch the car go by
    ASSERT_TRUE(driver.runUntil([&] { return sign->activeInHierarchy(); }, 1, 60));
    // Drawn once the car is in the camera's view, while the sign still shows.
    EXPECT_TRUE(driver.runUntil(
        [&] { return sign->activeInHierarchy() && drawnAt(dot->transform().position()); }, 3, 60))
        << "the frame description shows the sign";

    ASSERT_TRUE(driver.runUntil([&] { return !sign->activeInHierarchy(); }, 8, 60))
        << "the sign goes once the car is past the road";
    EXPECT_FALSE(drawnAt(dot->transform().position()));
}

}  // namespace
}  // namespace bc::app::test
