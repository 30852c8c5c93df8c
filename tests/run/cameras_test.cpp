// The follow camera, the train look-at camera, route objects lifting themselves to the top of
// the scene, and the scripted mover.

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"
#include "platform/world/camera.h"
#include "run/camera_follow.h"
#include "run/path_controller.h"
#include "run/player_move.h"
#include "run/train_camera.h"

namespace bc::test {
namespace {

// Runs small scenes at 50 frames a second, so each frame lasts 0.02 s, and compares positions and
// rotations with values worked out by hand. makeBox and makeCamera place plain objects, and each
// test adds the component it is about inside engine.build, sets its fields there and then runs
// frames. The route test runs none: its effect comes from switching the parent level on. The mover
// test needs one frame for the components to start before it measures a second of movement.
constexpr int kFps = 50;

class CamerasTest : public EngineFixture, public ::testing::Test {
protected:
    GameObject& makeBox(const std::string& name, Vec3 at, Transform* parent = nullptr) {
        GameObject& go = engine.createObject(name, parent);
        go.visual() = {Shape::Box, Vec3::one(), {0.8f, 0.3f, 0.2f}, name};
        // This is a world position even when there is a parent; the route test sets a local one
        // afterwards.
        go.transform().setPosition(at);
        return go;
    }

    GameObject& makeCamera(const std::string& name, Vec3 at) {
        GameObject& go = engine.createObject(name);
        go.visual() = {Shape::None, Vec3::one(), {}, name};
        go.transform().setPosition(at);
        go.addComponent<Camera>();
        return go;
    }
};

TEST_F(CamerasTest, TheFollowCameraKeepsItsOffsetOnceRunning) {
    CameraFollow* follow = nullptr;
    GameObject* rider = nullptr;
    engine.build([&] {
        rider = &makeBox("Player", {0, 0, 0});
        // Starts well away from the rider's position plus the offset, so the camera has to move to
        // pass.
        GameObject& cam = makeCamera("MainCamera", {0, 20, 20});
        cam.transform().setEulerAngles({45, 0, 0});
        follow = &cam.addComponent<CameraFollow>();
        follow->player = *rider;
        follow->offset = {0, 8, -10};
    });
    EXPECT_EQ(CameraFollow::instance, follow);
    EXPECT_EQ(follow->cameraComponent, follow->getComponent<Camera>());
    EXPECT_FALSE(follow->followPlayer) << "set when it first runs";

    driver.frames(1, kFps);
    EXPECT_TRUE(follow->followPlayer);
    rider->transform().setPosition({3, 0, 50});
    driver.frames(1, kFps);
    Transform& cam = follow->transform();
    // The rider's (3, 0, 50) plus the offset (0, 8, -10), reached exactly in one frame. There is
    // no easing, and the offset is not turned by the camera's 45 degree tilt.
    EXPECT_EQ(cam.position(), (Vec3{3, 8, 40}));
    EXPECT_NEAR(cam.eulerAngles().x, 45, 1e-3f) << "its rotation is left alone";

    follow->followPlayer = false;
    rider->transform().setPosition({3, 0, 80});
    driver.frames(1, kFps);
    // With the flag off the camera keeps its last place, though the rider went 30 units further
    // on.
    EXPECT_EQ(cam.position(), (Vec3{3, 8, 40}));
}

TEST_F(CamerasTest, TheLastFollowCameraCreatedIsTheInstance) {
    CameraFollow* second = nullptr;
    engine.build([&] {
        makeCamera("First", {}).addComponent<CameraFollow>();
        second = &makeCamera("Second", {}).addComponent<CameraFollow>();
    });
    // Both cameras come from one build, so the order of creation decides which holds the shared
    // pointer.
    EXPECT_EQ(CameraFollow::instance, second);
}

TEST_F(CamerasTest, TheTrainCameraAimsAtAPointInTheTargetsOwnAxes) {
    TrainCamera* look = nullptr;
    engine.build([&] {
        GameObject& train = makeBox("Train", {10, 0, 0});
        train.transform().setEulerAngles({30, 90, 0});  // facing +X, nose down 30 degrees
        look = &makeCamera("TrainCamera", {0, 5, 0}).addComponent<TrainCamera>();
        look->target = train;
        look->offset = {0, 2, 4};
        // The share of the turn would be 1000 × 0.02 = 20, far more than the whole, so it also has
        // to be limited to land on the aim and not swing past it.
        look->speed = 1000;  // turns all the way in one frame
    });
    // Up is (sin 30, cos 30, 0) and forward (cos 30, -sin 30, 0) in the train's pose.
    const float s = 0.5f, c = std::sqrt(3.0f) / 2;
    // This comes to about (14.46, -0.27, 0). Adding the offset along the world axes would give
    // (10, 2, 4) instead.
    const Vec3 expected = Vec3{10, 0, 0} + Vec3{s, c, 0} * 2 + Vec3{c, -s, 0} * 4;
    EXPECT_NEAR(distance(look->aimPoint(), expected), 0, 1e-4f);

    driver.frames(1, kFps);
    // The direction runs from the camera to the aim point, not to the target itself, which lies
    // elsewhere because of the offset.
    const Quat wanted = Quat::lookRotation(look->aimPoint() - look->transform().position());
    EXPECT_NEAR(angle(look->transform().rotation(), wanted), 0, 0.05f);
}

TEST_F(CamerasTest, TheTrainCameraTurnsByItsShareOfTheFrame) {
    TrainCamera* look = nullptr;
    engine.build([&] {
        GameObject& target = makeBox("Target", {10, 0, 0});
        look = &makeCamera("TrainCamera", {0, 0, 0}).addComponent<TrainCamera>();
        look->target = target;
        look->speed = 5;  // 0.02 s × 5: a tenth of the way each frame
    });
    driver.frames(1, kFps);
    const Quat wanted = Quat::lookRotation({1, 0, 0});
    EXPECT_NEAR(angle(look->transform().rotation(), wanted), 81, 0.1f) << "90 degrees less 9";
    driver.frames(1, kFps);
    EXPECT_NEAR(angle(look->transform().rotation(), wanted), 72.9f, 0.1f) << "a tenth of 81 less";
    // Each frame takes a tenth of what is left, so the angle shrinks by a factor of 0.9 and never
    // jumps to zero. After 102 frames, 90 × 0.9^102 is about 0.002 degrees.
    driver.frames(100, kFps);
    EXPECT_LT(angle(look->transform().rotation(), wanted), 0.1f);
}

TEST_F(CamerasTest, ATrainCameraOnItsAimPointOrWithoutTargetStaysPut) {
    TrainCamera* onTop = nullptr;
    TrainCamera* loose = nullptr;
    engine.build([&] {
        GameObject& target = makeBox("Target", {0, 0, 0});
        onTop = &makeCamera("OnTop", {0, 0, 0}).addComponent<TrainCamera>();
        // The target stands exactly where the camera is, so the direction to look in has no length
        // and gives no rotation to turn to.
        onTop->target = target;
        loose = &makeCamera("Loose", {0, 0, 0}).addComponent<TrainCamera>();
    });
    driver.frames(3, kFps);
    EXPECT_EQ(onTop->transform().rotation(), Quat::identity());
    EXPECT_EQ(loose->transform().rotation(), Quat::identity());
}

TEST_F(CamerasTest, ARouteLiftsItselfToTheTopKeepingItsPlace) {
    GameObject* level = nullptr;
    GameObject* routeObject = nullptr;
    engine.build([&] {
        level = &makeBox("Level", {100, 0, 0});
        level->transform().setEulerAngles({0, 90, 0});
        // The hidden level keeps the route from waking, so its place can be noted while it is
        // still a child.
        level->setActive(false);
        routeObject = &makeBox("Route", {0, 0, 0}, &level->transform());
        // In a level at x = 100 that is turned 90 degrees, local +Z points along world +X, so the
        // route stands at (105, 0, 0). Keeping the local numbers when the parent goes would move
        // it to (0, 0, 5).
        routeObject->transform().setLocalPosition({0, 0, 5});
        routeObject->addComponent<PathController>();
    });
    const Vec3 worldBefore = routeObject->transform().position();
    const Quat turnBefore = routeObject->transform().rotation();
    level->setActive(true);
    // The route has already left its parent when setActive returns; no frame is needed.
    EXPECT_EQ(routeObject->transform().parent(), nullptr);
    EXPECT_NEAR(distance(routeObject->transform().position(), worldBefore), 0, 1e-4f);
    EXPECT_NEAR(angle(routeObject->transform().rotation(), turnBefore), 0, 0.01f);
    EXPECT_TRUE(routeObject->activeInHierarchy());

    level->transform().setPosition({0, 0, 0});
    EXPECT_NEAR(distance(routeObject->transform().position(), worldBefore), 0, 1e-4f)
        << "no longer carried by the level";
}

TEST_F(CamerasTest, TheScriptedMoverDrivesAheadOrCirclesItsTarget) {
    PlayerMove* ahead = nullptr;
    PlayerMove* orbit = nullptr;
    PlayerMove* lost = nullptr;
    engine.build([&] {
        GameObject& a = makeBox("Ahead", {0, 0, 0});
        a.transform().setEulerAngles({0, 90, 0});  // facing +X
        ahead = &a.addComponent<PlayerMove>();
        ahead->GetPlayer = PlayerEnum::CutscenePlayer;
        ahead->PlayerSpeed = 5;

        GameObject& centre = makeBox("Centre", {10, 0, 0});
        // Five units from the centre along +Z, which is the radius the circle has to keep.
        orbit = &makeBox("Orbit", {10, 0, 5}).addComponent<PlayerMove>();
        orbit->GetPlayer = PlayerEnum::RotatePlayer;
        orbit->Rotate_Speed = 90;
        orbit->target = centre;

        // Set up to circle like the one above but given no target, so it has nothing to go round
        // and must stay where it is.
        lost = &makeBox("Lost", {1, 2, 3}).addComponent<PlayerMove>();
        lost->GetPlayer = PlayerEnum::RotatePlayer;
        lost->Rotate_Speed = 90;
    });
    driver.frames(1, kFps);   // Start
    driver.frames(50, kFps);  // one second of physics steps
    // 50 frames of 0.02 s at 5 units a second make 5 units along its own forward, world +X. The
    // starting frame adds no movement, or the distance would be over.
    EXPECT_NEAR(distance(ahead->transform().position(), {5, 0, 0}), 0, 1e-3f);
    // A quarter turn about the world up axis around (10, 0, 0): +Z swings to +X.
    EXPECT_NEAR(distance(orbit->transform().position(), {15, 0, 0}), 0, 1e-3f);
    EXPECT_NEAR(orbit->transform().eulerAngles().y, 90, 0.05f) << "it turns with the circle";
    EXPECT_EQ(lost->transform().position(), (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace bc::test
