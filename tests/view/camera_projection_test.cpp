// Where the game's cameras send world points on the logical screen: the same maths the frame
// description's matrices must agree with.

#include <gtest/gtest.h>

#include <cmath>

#include "app/view/camera_projection.h"
#include "platform/ui/ui_rect.h"

namespace bc {
namespace {

// 90 degrees of view: the focal length is half the screen's height.
constexpr float kFocal = kCanvasHeight / 2;

CameraProjection lookingAlongZ() {
    return CameraProjection(CameraPose{{0, 0, 0}, Quat::identity(), 90, 0.3f, 1000});
}

TEST(CameraProjectionTest, PointsLandWhereThePinholeSendsThem) {
    struct Case {
        const char* what;
        CameraPose pose;
        Vec3 world;
        Vec2 screen;
    };
    const Case cases[] = {
        {"ahead", {{0, 0, 0}, Quat::identity(), 90}, {0, 0, 10}, {195, 422}},
        {"right is right", {{0, 0, 0}, Quat::identity(), 90}, {1, 0, 10}, {195 + kFocal / 10, 422}},
        {"up is up the screen",
         {{0, 0, 0}, Quat::identity(), 90},
         {0, 2, 10},
         {195, 422 - kFocal / 5}},
        {"a moved camera", {{5, 1, -2}, Quat::identity(), 90}, {6, 1, 8}, {195 + kFocal / 10, 422}},
        {"a turned camera",
         {{0, 0, 0}, Quat::euler(0, 90, 0), 90},
         {10, 0, -1},
         {195 + kFocal / 10, 422}},
        {"narrower view, larger picture",
         {{0, 0, 0}, Quat::identity(), 45},
         {1, 0, 10},
         {195 + (kCanvasHeight / 2) / std::tan(22.5f * kDegToRad) / 10, 422}},
    };
    for (const Case& c : cases) {
        Vec2 at;
        ASSERT_TRUE(CameraProjection(c.pose).project(c.world, at)) << c.what;
        EXPECT_NEAR(at.x, c.screen.x, 0.01f) << c.what;
        EXPECT_NEAR(at.y, c.screen.y, 0.01f) << c.what;
    }
    Vec2 unused;
    EXPECT_FALSE(lookingAlongZ().project({0, 0, -5}, unused)) << "behind the camera";
    EXPECT_FALSE(lookingAlongZ().project({0, 0, 0.1f}, unused)) << "before the near plane";
}

}  // namespace
}  // namespace bc
