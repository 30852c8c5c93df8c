// The rider is framed from the first frame of riding: from the first hold on, the rider's
// position (its wheels on the road and its head above them) projects inside the logical
// portrait screen through the current camera, on every frame, over the bends of the route.

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/view/camera_projection.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"

namespace bc::app::test {
namespace {

class RiderInViewTest : public ScenarioTest, public ::testing::WithParamInterface<int> {};

TEST_P(RiderInViewTest, TheRiderIsOnScreenOnEveryFrameFromTheFirstHold) {
    const int levelIndex = GetParam();
    ASSERT_EQ(command({"prefs", "set", "BrindlecourtCurrentLevel", "int",
                       std::to_string(levelIndex), "--data", data.string()}),
              0)
        << cmdErr.str();
    Session& s = start();
    play("wait-until TapToStart 20\npress TapToStart\n");
    if (s.engine().find("Skip")) play("press Skip\n");
    play("hold\n");
    const GameObject* rider = s.engine().find("Player");
    ASSERT_NE(rider, nullptr);

    int framesChecked = 0;
    for (int frame = 0; frame < 60 * 25; ++frame) {
        if (s.engine().find("GameFailPanel") || s.engine().find("WinPanel") ||
            s.engine().find("parcelScreen"))
            break;
        const Camera* camera = Camera::current(s.engine());
        ASSERT_NE(camera, nullptr) << "frame " << frame;
        const CameraProjection view = CameraProjection::of(*camera);
        for (float height : {0.0f, 1.6f}) {
            Vec2 p;
            const Vec3 at = rider->transform().position() + Vec3{0, height, 0};
            ASSERT_TRUE(view.project(at, p)) << "frame " << frame << ": behind the camera";
            ASSERT_TRUE(p.x >= 0 && p.x <= kCanvasWidth && p.y >= 0 && p.y <= kCanvasHeight)
                << "level index " << levelIndex << ", frame " << frame << ": the rider at (" << p.x
                << ", " << p.y << ") through " << camera->gameObject().name();
        }
        ++framesChecked;
        s.driver().frames(1, 60);
    }
    EXPECT_GT(framesChecked, 120) << "the ride ended before it could be watched";
}

// The tutorial, the first bends to the north-west, the hill and the longest route.
INSTANTIATE_TEST_SUITE_P(Levels, RiderInViewTest, ::testing::Values(0, 1, 6, 9));

}  // namespace
}  // namespace bc::app::test
