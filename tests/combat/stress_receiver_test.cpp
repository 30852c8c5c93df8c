// The trauma camera shaker: trauma offered within 0.2 s of the last is dropped, the shake
// decays in one second from full trauma, and the camera ends exactly where its own movement put
// it.

#include <gtest/gtest.h>

#include "combat/stress_receiver.h"
#include "combat_world.h"

namespace bc::test {
namespace {

// Moves its object along the depth axis every frame, as a following camera does.
class Drift : public Component {
protected:
    void Update() override {
        // The step is 0.5 a frame whatever the frame's length, so the distance depends on the
        // frame count alone.
        transform().setLocalPosition(transform().localPosition() + Vec3{0, 0, 0.5f});
    }
};

class StressReceiverTest : public ::testing::Test, public CombatWorld {
protected:
    StressReceiver* shaker = nullptr;
    GameObject* camera = nullptr;

    StressReceiverTest() {
        engine.build([&] {
            camera = &engine.createObject("cameraFollow");
            // Position and tilt are not zero, so a shaker that put the camera back to the origin
            // would be caught.
            camera->transform().setLocalPosition({1, 7.5f, -10});
            camera->transform().setLocalEulerAngles({28, 0, 0});
            shaker = &camera->addComponent<StressReceiver>();
        });
    }
};

TEST_F(StressReceiverTest, TheFirstShakerIsTheInstance) {
    EXPECT_EQ(StressReceiver::Instance.get(), shaker);
    GameObject& second = engine.createObject("Second");
    second.addComponent<StressReceiver>();
    EXPECT_EQ(StressReceiver::Instance.get(), shaker);
}

TEST_F(StressReceiverTest, TraumaOfferedWithinTwoTenthsOfASecondIsDropped) {
    shaker->TraumaExponent = 1;
    shaker->InduceStress(0.3f);
    EXPECT_FLOAT_EQ(shaker->trauma(), 0.3f);
    run(0.1);
    const float decayed = shaker->trauma();
    // This comes 0.1 s after the accepted offer, so nothing is added. After another 0.15 s, 0.25 s
    // in all, the next offer counts.
    shaker->InduceStress(0.3f);
    EXPECT_FLOAT_EQ(shaker->trauma(), decayed) << "dropped";
    run(0.15);
    ASSERT_TRUE(shaker->isAvailable());
    const float before = shaker->trauma();
    shaker->InduceStress(0.3f);
    EXPECT_NEAR(shaker->trauma(), before + 0.3f, 1e-6f);
    // No time has passed since the accepted offer, so even this large one is dropped.
    shaker->InduceStress(5);
    EXPECT_NEAR(shaker->trauma(), before + 0.3f, 1e-6f);
}

TEST_F(StressReceiverTest, FullTraumaShakesForOneSecondAndTheCameraEndsExactlyWhereItWas) {
    const Vec3 position = camera->transform().localPosition();
    const Quat rotation = camera->transform().localRotation();
    shaker->InduceStress(1);
    run(0.5);
    EXPECT_TRUE(shaker->Shaking);
    EXPECT_NE(camera->transform().localPosition(), position);
    // 1.1 s in all, just past the one second that full trauma takes to decay.
    run(0.6);
    EXPECT_FLOAT_EQ(shaker->trauma(), 0);
    EXPECT_FALSE(shaker->Shaking);
    const Vec3 now = camera->transform().localPosition();
    EXPECT_NEAR(now.x, position.x, 1e-4f);
    EXPECT_NEAR(now.y, position.y, 1e-4f);
    EXPECT_NEAR(now.z, position.z, 1e-4f);
    const Quat q = camera->transform().localRotation();
    // The dot product of two unit quaternions is 1 or -1 when they are the same rotation, as q and
    // -q turn alike; hence the absolute value.
    EXPECT_NEAR(std::abs(q.x * rotation.x + q.y * rotation.y + q.z * rotation.z + q.w * rotation.w),
                1, 1e-5f);
}

TEST_F(StressReceiverTest, TheCamerasOwnMovementDuringTheShakeIsKept) {
    camera->addComponent<Drift>();
    const Vec3 start = camera->transform().localPosition();
    shaker->InduceStress(1);
    // 90 frames are 1.5 s, longer than the shake. The drift alone carries the camera 45 units,
    // from depth -10 to 35, so restoring the position saved at the start would fail.
    driver.frames(90, 60);
    const Vec3 now = camera->transform().localPosition();
    EXPECT_NEAR(now.x, start.x, 1e-4f);
    EXPECT_NEAR(now.y, start.y, 1e-4f);
    EXPECT_NEAR(now.z, start.z + 90 * 0.5f, 1e-3f);
}

}  // namespace
}  // namespace bc::test
