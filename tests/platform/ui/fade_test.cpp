// Image fades: the alpha reaches its target, and the tween never outlives its image.

#include <gtest/gtest.h>

#include "platform/ui/fade.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_fixture.h"

namespace bc::test {
namespace {

// Drives fades on an image frame by frame and reads back its alpha, the completion callback and
// the number of active tweens. A fade ends by arriving at its target, by the loss of its image or
// by an explicit kill. The fixture's members are built in declaration order, so the canvas exists
// before the box, and the box before its image.
class FadeTest : public ::testing::Test, public UiFixture {
protected:
    GameObject& canvas = makeCanvas("Canvas");
    GameObject& flash = makeBox(canvas, "HurtFlash", {0, 0, 390, 844});
    Image& image = flash.addComponent<Image>("flash");
};

TEST_F(FadeTest, TheAlphaReachesItsTargetAndTheTweenEnds) {
    int completed = 0;
    // Linear easing makes the halfway value exact: five frames at ten per second are 0.5 s of a 1
    // s fade from 1 to 0.
    fade(engine.tweens(), image, 0, 1).setEase(Ease::Linear).onComplete([&] { ++completed; });
    driver.frames(5, 10);
    EXPECT_NEAR(image.alpha(), 0.5f, 1e-4);
    driver.frames(10, 10);
    EXPECT_FLOAT_EQ(image.alpha(), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine.tweens().activeCount(), 0);

    fade(engine.tweens(), image, 3, 0.2f);
    driver.advance(0.5);
    EXPECT_FLOAT_EQ(image.alpha(), 1) << "a target above 1 is clamped";
}

TEST_F(FadeTest, TheTweenDiesWithItsImageOrWhenTheImagesTweensAreKilled) {
    fade(engine.tweens(), image, 0, 1);
    driver.frames(3);
    // Destroys the component alone; its object stays.
    engine.destroy(image);
    driver.frames(2);
    EXPECT_EQ(engine.tweens().activeCount(), 0);

    Image& other = makeBox(canvas, "Other", {0, 0, 10, 10}).addComponent<Image>();
    fade(engine.tweens(), other, 0, 1);
    driver.frames(2);
    engine.destroy(other.gameObject());
    driver.frames(2);
    EXPECT_EQ(engine.tweens().activeCount(), 0) << "destroying the object kills it too";

    Image& third = makeBox(canvas, "Third", {0, 0, 10, 10}).addComponent<Image>();
    fade(engine.tweens(), third, 0, 1);
    driver.frames(2);
    EXPECT_EQ(engine.tweens().kill(third), 1);
    const float left = third.alpha();
    driver.frames(10);
    EXPECT_FLOAT_EQ(third.alpha(), left);
}

}  // namespace
}  // namespace bc::test
