// The UI driver: pressing buttons by name, holding a pointer area, and the screen description.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Drives the interface by object name, as a test script would, and checks both the effects and the
// wording of refusals. Button presses take effect at once and are counted by a shared click
// counter. Pointer downs and ups go through the input queue instead, so a frame must run before
// the small hold component here sees them. The last test reads the whole screen back as a
// description of canvases and their elements.
class HoldArea : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool isInput = false;
    void OnPointerDown(const PointerEventData&) override { isInput = true; }
    void OnPointerUp(const PointerEventData&) override { isInput = false; }
};

class UiDriverTest : public ::testing::Test, public UiFixture {
protected:
    int clicks = 0;

    // Listeners of all buttons made here add to the same counter, so a test can tell how many
    // presses got through, not which button was pressed.
    Button& button(GameObject& parent, const std::string& name, UiRect r) {
        Button& b = makeBox(parent, name, r).addComponent<Button>();
        b.onClick.addListener([this] { ++clicks; });
        return b;
    }
};

TEST_F(UiDriverTest, PressRefusesWhatAFingerCouldNotPressAndSaysWhy) {
    GameObject& menu = makeCanvas("Menu");
    button(menu, "Play", {0, 0, 100, 50});
    button(menu, "Buy", {0, 60, 100, 50}).interactable = false;
    button(menu, "Off", {0, 120, 100, 50}).setEnabled(false);
    // Two buttons share the name Close under different parents, which makes the bare name
    // ambiguous while both are active.
    button(makeBox(menu, "Shop", {0, 200, 390, 100}), "Close", {0, 0, 50, 50});
    GameObject& store = makeBox(menu, "Store", {0, 300, 390, 100});
    button(store, "Close", {0, 0, 50, 50});
    button(menu, "Hidden", {0, 400, 100, 50}).gameObject().setActive(false);
    makeBox(menu, "Title", {0, 500, 390, 50}).addComponent<Text>("Brindlecourt");
    GameObject& old = makeCanvas("Old");
    button(old, "Retry", {0, 0, 100, 50});
    // Switches off the canvas, not the button: Retry must be refused because of an inactive
    // parent, while Hidden is inactive itself.
    old.setActive(false);

    struct Case {
        const char* name;
        const char* because;
    };
    const Case refusals[] = {
        {"Nope", "no UI object is named 'Nope'"},
        {"Hidden", "'Hidden' is inactive"},
        {"Retry", "'Retry' is inactive"},
        {"Title", "'Title' has no button"},
        {"Close", "'Close' is ambiguous: 2 active buttons"},
        {"Buy", "button 'Buy' is not interactable"},
        {"Off", "the button of 'Off' is disabled"},
        {"enu/Play", "no UI object is named"},  // a path matches whole names only
    };
    for (const auto& c : refusals) {
        UiResult r = ui.press(c.name);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_THAT(r.message, HasSubstr(c.because)) << c.name;
    }
    EXPECT_EQ(clicks, 0) << "a refused press changes nothing";

    EXPECT_TRUE(ui.press("Play").ok);
    // A path need not start at the canvas: this one begins at the button's parent, the next one
    // gives the full way down.
    EXPECT_TRUE(ui.press("Shop/Close").ok) << "a path tells same-named buttons apart";
    EXPECT_TRUE(ui.press("Menu/Store/Close").ok);
    store.setActive(false);
    EXPECT_TRUE(ui.press("Close").ok) << "only one of them is active now";
    // The four are Play, Close in Shop, Close in Store, and the bare Close once Store is off.
    EXPECT_EQ(clicks, 4);
}

TEST_F(UiDriverTest, HoldingTheRideAreaGoesThroughTheInputQueue) {
    GameObject& game = makeCanvas("GamePlay");
    GameObject& area = makeBox(game, "MainControl", {0, 100, 390, 744});
    HoldArea& hold = area.addComponent<HoldArea>();
    area.addComponent<Image>();
    button(game, "Pause", {340, 0, 50, 50});
    makeBox(game, "Level", {0, 0, 200, 50}).addComponent<Text>("Level 1");

    // Asked before any down, so there is nothing to release.
    EXPECT_THAT(ui.pointerUp("MainControl").message, HasSubstr("the pointer is not down"));
    EXPECT_THAT(ui.pointerDown("Level").message, HasSubstr("handles no pointer down or up"));

    UiResult down = ui.pointerDown("MainControl");
    ASSERT_TRUE(down.ok) << down.message;
    // The driver has accepted the down, but the handler runs when the next frame takes it from the
    // queue.
    EXPECT_FALSE(hold.isInput) << "lands with the next frame";
    driver.frames(1);
    EXPECT_TRUE(hold.isInput);
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_THAT(ui.pointerDown("MainControl").message, HasSubstr("already down on 'MainControl'"));
    // An up must name the object the pointer went down on. The refusal leaves the hold as it was,
    // which the 30 frames below confirm.
    EXPECT_THAT(ui.pointerUp("Pause").message, HasSubstr("down on 'MainControl', not on 'Pause'"));

    driver.frames(30);
    EXPECT_TRUE(hold.isInput) << "held across frames";
    ASSERT_TRUE(ui.pointerUp("MainControl").ok);
    // The release also needs a frame before the handler has seen it.
    driver.frames(1);
    EXPECT_FALSE(hold.isInput);
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(UiDriverTest, APointerAreaCoveredByAPanelCannotBeHeld) {
    GameObject& game = makeCanvas("GamePlay");
    GameObject& area = makeBox(game, "MainControl", {0, 0, 390, 844});
    HoldArea& hold = area.addComponent<HoldArea>();
    // Sort order 10 puts this canvas above the game's, which has the default 0, so its full-screen
    // image takes the point first.
    GameObject& fail = makeCanvas("Fail", 10);
    makeBox(fail, "FailPanel", {0, 0, 390, 844}).addComponent<Image>();

    UiResult r = ui.pointerDown("MainControl");
    EXPECT_FALSE(r.ok);
    // The point tried is the centre of the area: 390 / 2 = 195 and 844 / 2 = 422.
    EXPECT_THAT(r.message, HasSubstr("'MainControl' is covered by 'FailPanel' at (195, 422)"));
    // A refused down must leave nothing behind in the queue, or it would land in a later frame.
    EXPECT_EQ(input.queuedCount(), 0u);
    driver.frames(1);
    EXPECT_FALSE(hold.isInput);

    fail.setActive(false);
    EXPECT_TRUE(ui.pointerDown("MainControl").ok);
}

TEST_F(UiDriverTest, DescribeListsTheActiveCanvasesWithTextsAndButtons) {
    // This canvas is made first but has the higher sort order, so the listing below shows that
    // canvases go by sort order and not by creation.
    GameObject& hud = makeCanvas("Hud", 2);
    makeBox(hud, "Cash", {10, 10, 100, 30}).addComponent<Text>("$ 100");
    GameObject& menu = makeCanvas("Menu");
    makeBox(menu, "Title", {0, 50, 390, 60}).addComponent<Text>("<color=red>Brindle</color>court");
    GameObject& play = makeBox(menu, "Play", {95, 700, 200, 80});
    play.addComponent<Image>("play_button");
    play.addComponent<Button>();
    makeBox(play, "Caption", {0, 0, 200, 80}).addComponent<Text>("PLAY");
    makeBox(menu, "Buy", {95, 600, 200, 80}).addComponent<Button>().interactable = false;
    makeBox(menu, "Secret", {0, 0, 10, 10}).setActive(false);
    makeCanvas("Old").setActive(false);

    ScreenDescription screen = ui.describe();
    ASSERT_EQ(screen.canvases.size(), 2u);
    EXPECT_EQ(screen.canvases[0].name, "Menu") << "bottom first";
    EXPECT_EQ(screen.canvases[1].name, "Hud");
    std::vector<std::string> paths;
    // The paths are collected in listing order: the canvas itself comes first, a parent before its
    // children, and siblings as they were created. Secret is left out because it is inactive.
    for (auto& e : screen.canvases[0].elements) paths.push_back(e.path);
    EXPECT_THAT(paths,
                ElementsAre("Menu", "Menu/Title", "Menu/Play", "Menu/Play/Caption", "Menu/Buy"));

    const DescribedElement* title = screen.find("Title");
    // The assertion stops the test before a null element or an absent text is dereferenced below.
    ASSERT_TRUE(title && title->text);
    EXPECT_EQ(title->text->plain, "Brindlecourt");
    EXPECT_EQ(title->text->text, "<color=red>Brindle</color>court");
    const DescribedElement* played = screen.find("Menu/Play");
    ASSERT_TRUE(played && played->button && played->image);
    EXPECT_TRUE(played->button->interactable);
    EXPECT_EQ(played->image->sprite, "play_button");
    EXPECT_EQ(played->rect, (UiRect{95, 700, 200, 80}));
    // Depth counts from the canvas, so its direct child is at 1.
    EXPECT_EQ(played->depth, 1);
    ASSERT_TRUE(screen.find("Buy") && screen.find("Buy")->button);
    EXPECT_FALSE(screen.find("Buy")->button->interactable);
    EXPECT_FALSE(screen.find("Caption")->button) << "the caption has a text, no button";
    EXPECT_EQ(screen.find("Secret"), nullptr);
}

}  // namespace
}  // namespace bc::test
