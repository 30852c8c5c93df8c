// The delivery progress bar: its level numbers, spacing and slots per level, its ticks, and the
// guards against a bar shorter than the level.

#include <gtest/gtest.h>

#include <climits>

#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "run/bars_handler.h"
#include "run/delivery_world.h"

namespace bc::test {
namespace {

// Builds a delivery level with a progress bar above it and checks what the bar shows once its
// first frame has run. makeBar sets the level and multiplier, assembles the bar with its slots,
// ticks, layout and two texts, hands it to the registry and runs one frame. The tests then read
// the active flags, texts and layout values, or call TickOn and hide and show the bar. Where the
// level needs more than the bar has, they also look for a log line.
class BarsHandlerTest : public DeliveryWorld {
protected:
    BarsHandler* bar = nullptr;
    HorizontalLayoutGroup* layout = nullptr;
    Text* current = nullptr;
    Text* next = nullptr;

    // The bar of level `levelIndex` with `slots` slots and ticks, run up to its first frame.
    void makeBar(int levelIndex, int slots, int levelMultiplier = 0,
                 std::vector<int> spaces = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                 const std::function<void(CheckPointHandler&)>& tune = {}) {
        // The level and its multiplier are in place before the bar exists, so the bar finds them
        // when it first runs.
        makeRider(levelIndex, tune);
        profile->SetLevelMultiplier(levelMultiplier);
        engine.build([&] {
            GameObject& root = engine.createObject("BarsHandler");
            root.addComponent<RectTransform>().place({0.5f, 0.1f}, {0, 0}, {600, 40});
            bar = &root.addComponent<BarsHandler>();
            layout = &root.addComponent<HorizontalLayoutGroup>();
            bar->MyHorizontalLayoutGroup = layout;
            bar->barSpaces = std::move(spaces);
            for (int i = 0; i < slots; ++i) {
                GameObject& slot = engine.createObject(str("Slot", i), &root.transform());
                slot.addComponent<RectTransform>().place({0, 0.5f}, {0, 0}, {30, 30});
                GameObject& tick = engine.createObject(str("Tick", i), &slot.transform());
                tick.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {20, 20});
                // Both lists grow in step: entry i of tickbars is the child of entry i of
                // parentstickbars.
                bar->parentstickbars.emplace_back(slot);
                bar->tickbars.emplace_back(tick);
            }
            current =
                &engine.createObject("checkPointCount", &root.transform()).addComponent<Text>();
            next = &engine.createObject("checkPointCount1", &root.transform()).addComponent<Text>();
            bar->checkPointCount = current;
            bar->checkPointCount1 = next;
        });
        // Registered before the frame below, so whatever looks the bar up during that frame can
        // find it.
        registry->barsHandler = bar;
        driver.frames(1);
    }

    // Counts each object's own flag, not whether it can be seen, so a tick under a hidden slot or
    // a hidden bar still counts. Each reference must point to a live object.
    int shown(const std::vector<Ref<GameObject>>& objects) const {
        int n = 0;
        for (const auto& o : objects) n += o->activeSelf() ? 1 : 0;
        return n;
    }
};

// The first number is levelIndex + levelMultiplier + 1, so index 4 with multiplier 10 reads 15,
// and the second is one more. The spacing is the entry of barSpaces at levelIndex: index 4 gives
// 14.
struct BarCase {
    int levelIndex;
    int levelMultiplier;
    const char* current;
    const char* next;
    int slotsShown;
    float spacing;
    float leftInset;
};

class BarLayout : public BarsHandlerTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarLayout, ShowsTheLevelNumbersAndOneSlotPerBox) {
    const BarCase c = GetParam();
    // Fourteen slots are one more than the largest case needs, so every row has some left over
    // that must be hidden.
    makeBar(c.levelIndex, 14, c.levelMultiplier);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_EQ(current->text, c.current);
    EXPECT_EQ(next->text, c.next);
    EXPECT_EQ(shown(bar->parentstickbars), c.slotsShown);
    // The count alone would accept any slots; this holds the shown ones to the front of the list.
    for (int i = 0; i < c.slotsShown; ++i)
        EXPECT_TRUE(bar->parentstickbars[static_cast<size_t>(i)]->activeSelf());
    EXPECT_EQ(shown(bar->tickbars), 0);
    EXPECT_FLOAT_EQ(layout->spacing, c.spacing);
    EXPECT_FLOAT_EQ(layout->paddingLeft, c.leftInset);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BarLayout,
    ::testing::Values(BarCase{0, 0, "1", "2", 3, 10, 0}, BarCase{4, 10, "15", "16", 8, 14, 0},
                      BarCase{6, 0, "7", "8", 13, 16, 0}, BarCase{9, 20, "30", "31", 6, 19, -32},
                      // damaged counters read as level index 0, round 0
                      BarCase{10, 0, "1", "2", 3, 10, 0}, BarCase{-1, 0, "1", "2", 3, 10, 0},
                      BarCase{9, INT_MAX, "10", "11", 6, 19, -32},
                      BarCase{0, INT_MIN, "1", "2", 3, 10, 0}));

TEST_F(BarsHandlerTest, BonusLevelsHideTheBar) {
    // Both bars are built in the same world, and after each makeBar the fixture's pointer refers
    // to the newest.
    for (int level : {3, 7}) {
        makeBar(level, 5);
        EXPECT_FALSE(bar->gameObject().activeSelf()) << level;
    }
}

TEST_F(BarsHandlerTest, TicksComeOnInOrderAndSurviveTheScreenBeingHidden) {
    makeBar(0, 5);
    // Drops the calls made during setup, so the two vibrations below come from TickOn alone.
    laterCalls->clear();
    bar->TickOn();
    bar->TickOn();
    EXPECT_EQ(*laterCalls, (std::vector<std::string>{"Vibrate 6", "Vibrate 6"}));
    EXPECT_TRUE(bar->tickbars[0]->activeSelf());
    EXPECT_TRUE(bar->tickbars[1]->activeSelf());
    EXPECT_FALSE(bar->tickbars[2]->activeSelf());

    bar->tickbars[3]->setActive(true);  // anything else the screen left on
    bar->gameObject().setActive(false);
    bar->gameObject().setActive(true);
    // When it is shown again the bar sets its ticks from its own count: the stray fourth goes off
    // and the first two stay on.
    EXPECT_EQ(shown(bar->tickbars), 2);
    EXPECT_TRUE(bar->tickbars[1]->activeSelf());
    EXPECT_EQ(bar->ticksShown(), 2);
}

TEST_F(BarsHandlerTest, MoreTicksThanTheBarHoldsShowsAllItHasAndLogs) {
    makeBar(0, 2);
    for (int i = 0; i < 3; ++i) bar->TickOn();
    EXPECT_EQ(shown(bar->tickbars), 2);
    // The count stops at 2 although TickOn ran three times, so showing the bar again asks for no
    // more ticks than it has.
    EXPECT_EQ(bar->ticksShown(), 2);
    EXPECT_EQ(logLines.count("no tick left to show"), 1);
    bar->gameObject().setActive(false);
    bar->gameObject().setActive(true);
    EXPECT_EQ(shown(bar->tickbars), 2);
}

TEST_F(BarsHandlerTest, MoreBoxesThanSlotsShowsEverySlotAndLogs) {
    makeBar(6, 10);  // 13 boxes
    EXPECT_EQ(shown(bar->parentstickbars), 10);
    EXPECT_EQ(logLines.count("needs 13 slots but the bar has 10"), 1);
}

TEST_F(BarsHandlerTest, LevelWithoutASpacingEntryKeepsTheLayoutsSpacing) {
    // Nine entries cover level indexes 0 to 8, so index 9 has none.
    makeBar(9, 8, 0, {10, 11, 12, 13, 14, 15, 16, 17, 18});
    EXPECT_FLOAT_EQ(layout->spacing, 0);
    EXPECT_EQ(logLines.count("barSpaces has no entry for level index 9"), 1);
    // The missing spacing does not stop the rest of the setup: the level's six slots still show.
    EXPECT_EQ(shown(bar->parentstickbars), 6);
}

TEST_F(BarsHandlerTest, LevelWithoutBoxesStartsEmptyWithNoSlots) {
    // The change is passed in so that level index 2 has no boxes before the bar first counts them.
    makeBar(2, 8, 0, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
            [](CheckPointHandler& h) { h.amountofBoxes[2] = 0; });
    EXPECT_TRUE(handler->boxStack.empty());
    // An empty level keeps its bar on screen, unlike a bonus level, which hides it.
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_EQ(shown(bar->parentstickbars), 0);
}

}  // namespace
}  // namespace bc::test
