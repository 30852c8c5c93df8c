// The follow camera turning with the rider: framed from behind on the first frame whatever
// the rider's heading, easing into a new heading the short way round.

#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"
#include "run/camera_follow.h"
#include "run/route_heading_camera.h"
#include "scenes/rider_camera.h"

namespace bc::test {
namespace {

constexpr int kFps = 50;

TEST(RouteHeadingCameraMaths, EasesTheShortWayRoundAndNeverOvershoots) {
    struct Case {
        float current, target, dt, expectLow, expectHigh;
    };
    const Case cases[] = {
        {350, 10, 100, 369.99f, 370.01f},                    // over north, not back through south
        {10, 350, 100, -10.01f, -9.99f},  {0, 90, 0, 0, 0},  // no time, no turn
        {0, 90, 0.1f, 0.1f, 89.9f},                          // part of the way
        {0, 180, 100, 179.99f, 180.01f},                     // a half turn still arrives
    };
    for (const Case& c : cases) {
        const float eased = RouteHeadingCamera::easedYaw(c.current, c.target, 3, c.dt);
        EXPECT_GE(eased, c.expectLow) << c.current << " -> " << c.target;
        EXPECT_LE(eased, c.expectHigh) << c.current << " -> " << c.target;
    }
    EXPECT_NEAR(RouteHeadingCamera::headingOf({1, 0, 0}, 7), 90, 1e-4f);
    EXPECT_NEAR(RouteHeadingCamera::headingOf({0, -1, 0}, 7), 7, 1e-4f) << "straight down";
    EXPECT_NEAR(RouteHeadingCamera::headingOf({NAN, 0, 1}, 7), 7, 1e-4f);
}

class RouteHeadingCameraTest : public EngineFixture, public ::testing::Test {
protected:
    void SetUp() override {
        engine.build([&] {
            rider = &engine.createObject("Player");
            rider->transform().setRotation(Quat::lookRotation({1, 0, 0}));  // heading east
            follow = scenes::buildFollowCamera(engine, *rider).follow.get();
        });
    }
    // Where the camera stands from the rider, on the ground, as a unit direction.
    Vec3 standsFrom() const {
        Vec3 d = follow->transform().position() - rider->transform().position();
        d.y = 0;
        return d.normalized();
    }

    GameObject* rider = nullptr;
    CameraFollow* follow = nullptr;
};

TEST_F(RouteHeadingCameraTest, FramesTheRiderFromBehindOnTheFirstFrameAndFollowsItsTurns) {
    driver.frames(1, kFps);
    EXPECT_NEAR(standsFrom().x, -1, 1e-3f) << "behind a rider heading east: to the west";
    EXPECT_NEAR(follow->transform().position().y, scenes::kFollowOffset.y, 1e-3f);
    EXPECT_GT(follow->transform().forward().x, 0.5f) << "looking east, down the road";

    rider->transform().setRotation(Quat::lookRotation({0, 0, 1}));  // turns north
    driver.frames(1, kFps);
    EXPECT_LT(standsFrom().z, -0.01f) << "starts to swing round";
    EXPECT_LT(standsFrom().x, -0.5f) << "eases, does not snap";
    driver.advance(3, kFps);
    EXPECT_NEAR(standsFrom().z, -1, 1e-3f) << "behind a rider heading north: to the south";

    follow->followPlayer = false;  // a cut scene takes the view
    rider->transform().setRotation(Quat::lookRotation({-1, 0, 0}));
    const Vec3 held = follow->transform().position();
    driver.frames(1, kFps);
    EXPECT_EQ(follow->transform().position(), held) << "left alone while not following";
    follow->followPlayer = true;
    driver.frames(1, kFps);
    EXPECT_NEAR(standsFrom().x, 1, 1e-3f) << "snaps when the follow starts again";
}

// The camera keeps its tilt's turn from frame to frame: a new pitch must still tilt it.
TEST_F(RouteHeadingCameraTest, ANewPitchTiltsTheCamera) {
    auto* heading = follow->gameObject().getComponent<RouteHeadingCamera>();
    ASSERT_NE(heading, nullptr);
    for (float pitch : {heading->pitch, 10.0f, 35.0f, 35.0f, 0.0f}) {
        heading->pitch = pitch;
        driver.frames(1, kFps);
        EXPECT_NEAR(follow->transform().forward().y, -std::sin(pitch * kDegToRad), 1e-4f) << pitch;
    }
}

}  // namespace
}  // namespace bc::test
