// Window mouse and touch reports reaching the game as pointer events on the logical screen.

#include <gtest/gtest.h>

#include "app/view/front_end_input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_fixture.h"

namespace bc {
namespace {

// A window twice as wide as the screen needs: bars of 195 pixels left and right.
struct InputFixture : test::UiFixture {
    InputFixture() { mapped.setFit(WindowFit::forWindow(780, 844)); }
    FrontEndInput mapped{input};
};

TEST(FrontEndInputTest, WindowPointsBecomeLogicalOnesThroughTheLetterbox) {
    InputFixture f;
    ASSERT_TRUE(f.mapped.mouseDown({195 + 100, 200}));
    f.driver.frames(1);
    EXPECT_TRUE(f.input.isHeld(FrontEndInput::kMousePointer));
    EXPECT_EQ(f.input.pointerPosition(), (Vec2{100, 200}));

    // Dragged off the screen, it stays on the edge; released out there, it is let go.
    EXPECT_TRUE(f.mapped.mouseMove({10, 900}));
    f.driver.frames(1);
    EXPECT_EQ(f.input.pointerPosition().x, 0);
    EXPECT_LT(f.input.pointerPosition().y, kCanvasHeight);
    EXPECT_GT(f.input.pointerPosition().y, kCanvasHeight - 1);
    EXPECT_TRUE(f.mapped.mouseUp({10, 900}));
    f.driver.frames(1);
    EXPECT_FALSE(f.input.pointerHeld());

    // A press on a bar is not a press in the game, nor is its release.
    EXPECT_FALSE(f.mapped.mouseDown({100, 400}));
    EXPECT_FALSE(f.mapped.mouseUp({100, 400}));
    EXPECT_EQ(f.input.queuedCount(), 0u);
    EXPECT_FALSE(f.mapped.mouseDown({195 + 390, 400})) << "the right edge is not on the screen";
}

TEST(FrontEndInputTest, FingersGetSmallIdsOfTheirOwn) {
    InputFixture f;
    const int64_t first = 0x7f00112233445566, second = 42, third = -7;
    EXPECT_TRUE(f.mapped.fingerDown(first, {300, 100}));
    EXPECT_TRUE(f.mapped.fingerDown(second, {400, 100}));
    EXPECT_FALSE(f.mapped.fingerDown(second, {400, 100})) << "already down";
    f.driver.frames(1);
    EXPECT_EQ(f.input.touchCount(), 2);
    EXPECT_TRUE(f.input.isHeld(1));
    EXPECT_TRUE(f.input.isHeld(2));

    EXPECT_TRUE(f.mapped.fingerUp(first, {300, 100}));
    EXPECT_FALSE(f.mapped.fingerUp(first, {300, 100})) << "already up";
    EXPECT_TRUE(f.mapped.fingerDown(third, {350, 100}));
    f.driver.frames(1);
    EXPECT_TRUE(f.input.isHeld(1)) << "the freed id is taken again";
    EXPECT_EQ(f.input.touchCount(), 2);

    f.mapped.cancelAll();
    f.driver.frames(1);
    EXPECT_FALSE(f.input.pointerHeld());
    EXPECT_EQ(f.mapped.fingersHeld(), 0u);
    EXPECT_FALSE(f.mapped.fingerMove(second, {1, 1})) << "a cancelled finger is gone";
}

// A hold area like the game's: a full-screen image with pointer-down and pointer-up handlers.
class HoldArea : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    int downs = 0, ups = 0;
    void OnPointerDown(const PointerEventData&) override { ++downs; }
    void OnPointerUp(const PointerEventData&) override { ++ups; }
};

TEST(FrontEndInputTest, PressesReachTheTopmostUiObjectLikeTheDriversFinger) {
    InputFixture f;
    GameObject& canvas = f.makeCanvas("Canvas");
    GameObject& area = f.makeBox(canvas, "Area", {0, 0, 390, 844});
    area.addComponent<Image>().colour = {0, 0, 0, 0};
    HoldArea& hold = area.addComponent<HoldArea>();
    GameObject& pause = f.makeBox(canvas, "Pause", {330, 20, 50, 50});
    pause.addComponent<Image>();
    int paused = 0;
    pause.addComponent<Button>().onClick.addListener([&] { ++paused; });
    f.driver.frames(1);

    // A click on the button above the hold area presses the button only.
    const Vec2 onPause = f.mapped.fit().toWindow({355, 45});
    f.mapped.mouseDown(onPause);
    f.mapped.mouseUp(onPause);
    f.driver.frames(1);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(hold.downs, 0);

    // Holding a finger on the hold area: down now, up on release.
    const Vec2 middle = f.mapped.fit().toWindow({195, 500});
    f.mapped.fingerDown(9, middle);
    f.driver.frames(3);
    EXPECT_EQ(hold.downs, 1);
    EXPECT_EQ(hold.ups, 0);
    EXPECT_EQ(f.events.raycast({195, 500}), &area) << "the same object the driver would hit";
    f.mapped.fingerUp(9, middle);
    f.driver.frames(1);
    EXPECT_EQ(hold.ups, 1);
}

}  // namespace
}  // namespace bc
