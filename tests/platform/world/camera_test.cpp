// Which camera a front end draws from.

#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"
#include "platform/world/camera.h"
#include "platform/world/camera_registry.h"

namespace bc::test {
namespace {

// Checks how one camera is picked among several: by depth, by being enabled, and by which was
// switched on last. The fixture adds the registry service before any camera exists, and makeCamera
// builds each one with its depth and active state set. The tests then switch objects and
// components on and off and ask Camera::current again, mostly with no frame run in between.
class CameraTest : public ::testing::Test, public EngineFixture {
protected:
    CameraTest() { engine.addService<CameraRegistry>(); }
    Camera& makeCamera(const char* name, float depth, bool active = true) {
        Camera* camera = nullptr;
        engine.build([&] {
            GameObject& go = engine.createObject(name);
            camera = &go.addComponent<Camera>();
            camera->depth = depth;
            go.setActive(active);
        });
        return *camera;
    }
};

TEST_F(CameraTest, TheEnabledCameraWithTheHighestDepthIsCurrent) {
    Camera& follow = makeCamera("Follow", 0);
    Camera& intro = makeCamera("Intro", 5);
    Camera& hidden = makeCamera("Hidden", 10, false);
    EXPECT_EQ(Camera::current(engine), &intro);
    EXPECT_TRUE(intro.isCurrent());
    EXPECT_FALSE(follow.isCurrent());

    hidden.gameObject().setActive(true);
    EXPECT_EQ(Camera::current(engine), &hidden);
    // Only the component goes off and its object stays active; that is enough to drop depth 10 and
    // fall back to 5.
    hidden.setEnabled(false);
    EXPECT_EQ(Camera::current(engine), &intro);
    intro.gameObject().setActive(false);  // the intro ends
    EXPECT_EQ(Camera::current(engine), &follow);

    follow.depth = -1;  // a change of depth counts at once
    intro.gameObject().setActive(true);
    EXPECT_EQ(Camera::current(engine), &intro);
    // The list runs from the lowest depth to the highest, so the current camera is at the back.
    // Hidden is still disabled and stays out.
    const auto stack = engine.service<CameraRegistry>()->enabledCameras();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0], &follow);
    EXPECT_EQ(stack[1], &intro);
}

TEST_F(CameraTest, OnEqualDepthTheCameraSwitchedOnLastWins) {
    Camera& first = makeCamera("First", 0);
    Camera& second = makeCamera("Second", 0);
    EXPECT_EQ(Camera::current(engine), &second);
    // With both depths at 0 only the order of switching on decides; off and on again makes First
    // the latest.
    first.gameObject().setActive(false);
    first.gameObject().setActive(true);
    EXPECT_EQ(Camera::current(engine), &first);
}

TEST_F(CameraTest, ADestroyedCameraIsNoLongerCurrent) {
    Camera& only = makeCamera("Only", 0);
    engine.destroy(only.gameObject());
    driver.frames(1);
    EXPECT_EQ(Camera::current(engine), nullptr);
}

// A plain test with its own world, because CameraTest would add the registry. Even an enabled
// camera is not current without it.
TEST(CameraWithoutRegistry, NothingIsCurrent) {
    EngineFixture world;
    Camera* camera = nullptr;
    world.engine.build([&] { camera = &world.engine.createObject("Cam").addComponent<Camera>(); });
    EXPECT_EQ(Camera::current(world.engine), nullptr);
    EXPECT_FALSE(camera->isCurrent());
}

}  // namespace
}  // namespace bc::test
