// The horizontal layout: active children side by side, with spacing and padding.

#include <gtest/gtest.h>

#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/ui_fixture.h"

namespace bc::test {
namespace {

// Builds a row with three children and checks where the group puts them, first as built and then
// after a child is switched off and on again. Positions follow from the row's corner, the padding,
// the widths of the active children and the spacing. The row is filled inside the engine's build
// call, and the first test reads the result without running a frame.
class LayoutTest : public ::testing::Test, public UiFixture {
protected:
    GameObject* row = nullptr;
    HorizontalLayoutGroup* group = nullptr;

    void SetUp() override {
        GameObject& canvas = makeCanvas("Canvas");
        engine.build([&] {
            row = &makeBox(canvas, "Row", {20, 100, 350, 80});
            group = &row->addComponent<HorizontalLayoutGroup>();
            group->spacing = 10;
            group->paddingLeft = 5;
            group->paddingTop = 4;
            makeBox(*row, "A", {0, 0, 50, 30});
            makeBox(*row, "B", {200, 40, 70, 30});  // wherever it was, the group places it
            GameObject& stretched = engine.createObject("C", &row->transform());
            auto& rt = stretched.addComponent<RectTransform>();
            rt.stretch(0, 0, 0, 0);
            rt.sizeDelta = {-300, -40};  // 50 wide, 40 high inside the 350 x 80 row
        });
    }
    // The name must be that of a child of the row, as the result of the lookup is dereferenced
    // unchecked.
    UiRect rectNamed(const char* name) {
        return *rectOf(row->transform().find(name)->gameObject());
    }
};

TEST_F(LayoutTest, ActiveChildrenLineUpLeftToRightKeepingTheirSizes) {
    // The row starts at x = 20 and the left padding is 5, so A is at 25, B at 25 + 50 + 10 = 85
    // and C at 85 + 70 + 10 = 165.
    EXPECT_EQ(rectNamed("A"), (UiRect{25, 104, 50, 30}));
    EXPECT_EQ(rectNamed("B"), (UiRect{85, 104, 70, 30}));
    EXPECT_EQ(rectNamed("C"), (UiRect{165, 104, 50, 40})) << "a stretched child keeps its size";
}

TEST_F(LayoutTest, AnInactiveChildLeavesNoGapAndTheRowClosesUpBeforeTheFrameEnds) {
    row->transform().find("A")->gameObject().setActive(false);
    driver.frames(1);
    // With A out, B takes the first place at 25 and C follows at 25 + 70 + 10 = 105.
    EXPECT_EQ(rectNamed("B").x, 25);
    EXPECT_EQ(rectNamed("C").x, 105);

    row->transform().find("A")->gameObject().setActive(true);
    driver.frames(1);
    EXPECT_EQ(rectNamed("B").x, 85);
}

}  // namespace
}  // namespace bc::test
