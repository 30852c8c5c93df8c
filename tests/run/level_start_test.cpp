// A level's own start-up: the rider placed on the level's start, handed its route and switched
// on, the ground tinted, the level script registered; and the level list's first entry shown.

#include <gtest/gtest.h>

#include "platform/paths/spline_follower.h"
#include "platform/paths/spline_path.h"
#include "platform/world/mesh_renderer.h"
#include "run/level_content_fixture.h"
#include "run/level_script.h"
#include "run/player_controller.h"

namespace bc::test {
namespace {

class LevelStartTest : public ::testing::Test, public LevelContentFixture {
protected:
    GameObject* rider = nullptr;
    PlayerController* player = nullptr;
    SplineFollower* follower = nullptr;
    MeshRenderer* ground = nullptr;
    SplinePath* route = nullptr;
    GameObject* start = nullptr;
    LevelScript* script = nullptr;

    // The rider waits, switched off, somewhere else; the level holds its start and route.
    // A follower puts its object at the start of a newly handed route, so the placement itself
    // is seen on a rider without one.
    void makeWorld(bool withStart = true, bool withFollower = true) {
        makeLevel(1, false, [&] {
            rider =
                &drawn(engine.createObject("Player"), Shape::Box, {1, 1, 2}, {0.9f, 0.2f, 0.1f});
            rider->transform().setPosition({50, 0, 50});
            if (withFollower) follower = &rider->addComponent<SplineFollower>();
            player = &rider->addComponent<PlayerController>();
            player->splineFollowAScript = follower;
            rider->setActive(false);

            GameObject& plane =
                drawn(engine.createObject("Ground"), Shape::Plane, {100, 0, 100}, {1, 1, 1});
            ground = &plane.addComponent<MeshRenderer>();
            registry->playerController = player;
            registry->planeColor = ground;

            GameObject& level = *levels[0];
            GameObject& path = engine.createObject("Route", &level.transform());
            route = &path.addComponent<SplinePath>();
            route->setPoints({{0, 0.5f, 0}, {0, 0.5f, 300}});
            if (withStart) {
                start = &drawn(engine.createObject("PlayerStart", &level.transform()), Shape::Quad,
                               {1, 0, 1}, {0, 1, 0});
                start->transform().setPosition({2, 0, -3});
                start->transform().setRotation(Quat::euler(0, 90, 0));
            }
            script = &level.addComponent<LevelScript>();
            script->playerStartPosition = start;
            script->playerComputerScript = route;
            script->planeColor = Colour32{255, 0, 51, 255};
        });
    }
};

TEST_F(LevelStartTest, HandsTheRiderTheRouteSwitchesItOnAndRegistersTheLevel) {
    makeWorld();
    EXPECT_FALSE(rider->activeSelf());  // nothing happens before the level first runs
    driver.frames(1);

    EXPECT_TRUE(rider->activeSelf());
    EXPECT_EQ(player->myPathScript.get(), route);
    EXPECT_EQ(follower->path(), route);  // the rider hands its route on as it wakes
    EXPECT_EQ(registry->currentLevelScript.get(), script);
    EXPECT_TRUE(logLines.contains("fff"));
}

TEST_F(LevelStartTest, PutsTheRiderAtTheStartPlacement) {
    makeWorld(true, false);
    driver.frames(1);
    const Vec3 position = rider->transform().position();
    EXPECT_NEAR(position.x, 2, 1e-4);
    EXPECT_NEAR(position.z, -3, 1e-4);
    EXPECT_NEAR(rider->transform().eulerAngles().y, 90, 1e-3);
}

TEST_F(LevelStartTest, TintsTheGroundWithTheLevelColourInUnitChannels) {
    makeWorld();
    driver.frames(1);
    const Colour c = ground->material.colour;
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST_F(LevelStartTest, MissingPiecesAreReportedAndTheRestStillHappens) {
    makeWorld(false, false);
    registry->planeColor.reset();
    driver.frames(1);
    EXPECT_TRUE(rider->activeSelf());
    EXPECT_EQ(player->myPathScript.get(), route);
    EXPECT_NEAR(rider->transform().position().x, 50, 1e-4);  // stays where it was
    EXPECT_TRUE(logLines.contains("no start placement"));
    EXPECT_TRUE(logLines.contains("no ground to tint"));
}

TEST_F(LevelStartTest, WithoutARegistryNothingMovesAndTheFaultIsLogged) {
    makeWorld();
    ReferenceManager::instance.reset();
    driver.frames(1);
    EXPECT_FALSE(rider->activeSelf());
    EXPECT_TRUE(logLines.contains("no scene registry"));
}

}  // namespace
}  // namespace bc::test
