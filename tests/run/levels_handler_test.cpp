// The main menu's level buttons: completed, selected and locked states by the stored level
// index, and the level list scrolled toward the current level.

#include <gtest/gtest.h>

#include "menu/main_menu_world.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "run/level_content_fixture.h"
#include "run/levels_handler.h"

namespace bc::test {
namespace {

// Builds single level buttons and checks which of their three state images is active and which
// picture they show for a stored level index. The tests store the index first, then build the
// button and run one frame, after which the handler has read the index into LockingValue and
// applied its state. The judge and the level objects of the fixture are not built here. The main
// menu is added only where the scrolling of its list is tested.
class LevelsHandlerTest : public ::testing::Test, public LevelContentFixture {
protected:
    ScrollRect* list = nullptr;

    struct Button {
        LevelsHandler* handler;
        GameObject* selected;
        GameObject* lock;
        GameObject* completed;
        Image* image;
    };

    // The main menu, with its level list.
    void makeList() { list = buildMainMenu(engine).levelList; }

    // The handler's fields are filled inside the same build that creates it, so they are set
    // before it wakes. The image starts as "Lock", which differs from the three configured
    // pictures, so a matching sprite proves the handler assigned it.
    Button makeButton(int id) {
        Button b{};
        engine.build([&] {
            GameObject& go = engine.createObject(str("LevelButton", id));
            b.image = &go.addComponent<Image>("Lock");
            b.selected = &engine.createObject("SelectedImage", &go.transform());
            b.lock = &engine.createObject("LockImage", &go.transform());
            b.completed = &engine.createObject("CompImg", &go.transform());
            b.handler = &go.addComponent<LevelsHandler>();
            b.handler->ID = id;
            b.handler->SelectedImage = b.selected;
            b.handler->LockImage = b.lock;
            b.handler->CompImg = b.completed;
            b.handler->image = b.image;
            b.handler->Select = "LevelSelected";
            b.handler->Lock = "LevelLocked";
            b.handler->Comp = "LevelDone";
        });
        return b;
    }
};

struct ButtonCase {
    int id;
    bool selected, lock, completed;
    const char* picture;
};

class LevelButtonStates : public LevelsHandlerTest,
                          public ::testing::WithParamInterface<ButtonCase> {};

// The stored index is 3: a lower ID is completed, an equal one selected and a higher one locked.
// Checking the three images together also catches a state left on beside the right one.
TEST_P(LevelButtonStates, ShowExactlyOneStateAgainstTheCurrentLevel) {
    const auto c = GetParam();
    setCounters(3, 0);
    Button b = makeButton(c.id);
    driver.frames(1);
    EXPECT_EQ(b.handler->LockingValue, 3);
    EXPECT_EQ(b.selected->activeSelf(), c.selected);
    EXPECT_EQ(b.lock->activeSelf(), c.lock);
    EXPECT_EQ(b.completed->activeSelf(), c.completed);
    EXPECT_EQ(b.image->sprite, c.picture);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelButtonStates,
                         ::testing::Values(ButtonCase{3, true, false, false, "LevelSelected"},
                                           ButtonCase{2, false, false, true, "LevelDone"},
                                           ButtonCase{0, false, false, true, "LevelDone"},
                                           ButtonCase{4, false, true, false, "LevelLocked"},
                                           ButtonCase{9, false, true, false, "LevelLocked"}));

// Unlock works from LockingValue as it stands, so the button can change state without a new stored
// index. Button 4 goes from locked at 3 to selected at 4 and completed at 5, and the image of the
// previous state must be switched off at each step.
TEST_F(LevelsHandlerTest, UnlockFollowsANewLockingValue) {
    setCounters(3, 0);
    Button b = makeButton(4);
    driver.frames(1);
    ASSERT_TRUE(b.lock->activeSelf());
    b.handler->LockingValue = 4;
    b.handler->Unlock();
    EXPECT_TRUE(b.selected->activeSelf());
    EXPECT_FALSE(b.lock->activeSelf());
    b.handler->LockingValue = 5;
    b.handler->Unlock();
    EXPECT_TRUE(b.completed->activeSelf());
    EXPECT_FALSE(b.selected->activeSelf());
    EXPECT_EQ(b.image->sprite, "LevelDone");
}

TEST_F(LevelsHandlerTest, ScrollsTheListTowardTheCurrentLevel) {
    // The menu is built before the button so that the list exists when the handler starts.
    makeList();
    setCounters(6, 0);
    makeButton(0);
    driver.frames(1);
    // Button 0 is used with a stored index of 6, so the expected 6 / 20 = 0.3 follows the current
    // level and not the button's own ID.
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 6.0f / 20.0f);
}

// makeList is not called, so there is no list to scroll, and that must not keep the button from
// showing its state.
TEST_F(LevelsHandlerTest, WithoutAMainMenuTheButtonStillShowsItsState) {
    setCounters(1, 0);
    Button b = makeButton(1);
    driver.frames(1);
    EXPECT_TRUE(b.selected->activeSelf());
}

}  // namespace
}  // namespace bc::test
