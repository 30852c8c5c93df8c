// The armory's turning models as the shipped screen places them: the guns' turntable spins
// about the world's up axis and speeds up with a rightward swipe, a press and drag on it turns
// it by the drag, and the launchers' stand spins the other way until a drag turns it.

#include <gtest/gtest.h>

#include <cmath>

#include "menu/armory_world.h"
#include "menu/guns_display_ui.h"
#include "menu/model_touch_area.h"
#include "menu/rotate_model_in_selection.h"
#include "platform/input/input.h"

namespace bc::test {
namespace {

// The turn about the up axis in degrees, in -180 to 180.
float yaw(const GameObject& object) {
    float y = object.transform().eulerAngles().y;
    return y > 180 ? y - 360 : y;
}

class ArmoryModelsTest : public ArmoryWorld {
protected:
    static constexpr int kFps = 60;
    Input& input = engine.addService<Input>(engine.log());
    GunsDisplayUI* guns = nullptr;
    RotateModelInSelection* launchers = nullptr;
    ModelTouchArea* touchArea = nullptr;

    void SetUp() override {
        setCounters(3, 0);
        makeArmory();
        open();
        guns = engine.findObjectOfType<GunsDisplayUI>();
        launchers = engine.findObjectOfType<RotateModelInSelection>();
        touchArea = engine.findObjectOfType<ModelTouchArea>(true);
        ASSERT_NE(guns, nullptr);
        ASSERT_NE(launchers, nullptr);
        ASSERT_NE(touchArea, nullptr);
        ASSERT_EQ(touchArea->model.get(), guns);
        ASSERT_TRUE(guns->transform().isChildOf(ui.gunsModel->transform()));
        ASSERT_TRUE(launchers->transform().isChildOf(ui.gunsModel->transform()));
        driver.frames(1, kFps);  // first run
    }
    // One frame in which the held pointer moves by `dx` logical pixels.
    void moveBy(float dx) {
        const Vec2 at = input.pointerPosition();
        input.pushMove({at.x + dx, at.y});
        driver.frames(1, kFps);
    }
};

TEST_F(ArmoryModelsTest, UntouchedTheGunsTurnThirtyDegreesASecondAndTheLaunchersBack) {
    const float gunsBefore = yaw(guns->gameObject());
    const float launchersBefore = yaw(launchers->gameObject());
    driver.frames(60, kFps);
    EXPECT_NEAR(yaw(guns->gameObject()) - gunsBefore, 30, 0.05);
    EXPECT_NEAR(yaw(launchers->gameObject()) - launchersBefore, -30, 0.05);
    EXPECT_FLOAT_EQ(guns->initialRotationSpeed, 30);
    EXPECT_TRUE(guns->isRotating);
}

TEST_F(ArmoryModelsTest, ARightwardSwipeSpeedsTheGunsUpAndALeftwardOneKeepsTheSpeed) {
    input.pushDown({195, 700});
    driver.frames(1, kFps);
    moveBy(20);  // "Mouse X" 2
    EXPECT_FLOAT_EQ(guns->rotationSpeed, 60);
    moveBy(0);
    EXPECT_FLOAT_EQ(guns->rotationSpeed, 60) << "a still pointer keeps the speed";
    moveBy(-30);
    EXPECT_FLOAT_EQ(guns->rotationSpeed, 60) << "so does a leftward one";
    input.pushUp(input.pointerPosition());
    driver.frames(1, kFps);
    const float before = yaw(guns->gameObject());
    driver.frames(30, kFps);
    EXPECT_NEAR(yaw(guns->gameObject()) - before, 30, 0.05) << "60 degrees a second, kept";
}

TEST_F(ArmoryModelsTest, APressOnTheModelStopsTheFlagAndADragTurnsItByTheDrag) {
    touchArea->OnPointerDown({});
    EXPECT_FALSE(guns->isRotating);
    input.pushDown({195, 290});
    driver.frames(1, kFps);
    moveBy(-10);  // "Mouse X" -1
    const float before = yaw(guns->gameObject());
    touchArea->OnDrag({});
    EXPECT_FLOAT_EQ(guns->rotationSpeed, -30);
    EXPECT_NEAR(yaw(guns->gameObject()) - before, -30.0f / 60, 1e-3);
    // The leftward speed is kept afterwards: the model now turns the other way.
    const float after = yaw(guns->gameObject());
    driver.frames(60, kFps);
    EXPECT_NEAR(yaw(guns->gameObject()) - after, -30, 0.05);
}

TEST_F(ArmoryModelsTest, ADragTurnsTheLaunchersFourDegreesBackPerUnitAndAStillFingerSpinsThem) {
    input.pushDown({195, 290});
    driver.frames(1, kFps);
    float before = yaw(launchers->gameObject());
    moveBy(10);  // "Mouse X" 1
    EXPECT_NEAR(yaw(launchers->gameObject()) - before, -4, 1e-3);
    before = yaw(launchers->gameObject());
    moveBy(0);
    EXPECT_NEAR(yaw(launchers->gameObject()) - before, -30.0f / 60, 1e-3)
        << "a held, still finger gives the automatic step";
    EXPECT_FLOAT_EQ(launchers->rotationX, 0);
}

}  // namespace
}  // namespace bc::test
