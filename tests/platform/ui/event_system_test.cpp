// The event system: which object the pointer hits, and how down, up, click and drag reach
// their handlers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Takes every pointer event the tests look at and writes it to a journal as "id.event". Recorders
// on different objects share one journal, so it also shows the order in which they were called.
class PointerRecorder : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler,
                        public DragHandler {
public:
    PointerRecorder(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void OnPointerDown(const PointerEventData&) override { note("down"); }
    // A cancelled press arrives through the same handler as a normal release, and only this flag
    // tells them apart.
    void OnPointerUp(const PointerEventData& d) override { note(d.cancelled ? "cancel" : "up"); }
    void OnPointerClick(const PointerEventData&) override { note("click"); }
    void OnDrag(const PointerEventData& d) override {
        note(str("drag ", d.delta.x, ",", d.delta.y));
    }

private:
    void note(const std::string& what) { journal_.push_back(id_ + "." + what); }
    Journal& journal_;
    std::string id_;
};

class EventSystemTest : public ::testing::Test, public UiFixture {
protected:
    Journal journal;

    // No Image is added: the handlers on the recorder are what lets the pointer hit the box.
    GameObject& recorded(GameObject& parent, const std::string& name, UiRect r) {
        GameObject& go = makeBox(parent, name, r);
        go.addComponent<PointerRecorder>(journal, name);
        return go;
    }
    GameObject& imageBox(GameObject& parent, const std::string& name, UiRect r) {
        GameObject& go = makeBox(parent, name, r);
        go.addComponent<Image>();
        return go;
    }
};

TEST_F(EventSystemTest, TheTopmostObjectTakingThePointerIsHit) {
    GameObject& popup = makeCanvas("Popup", 5);  // made first, drawn last by its sort order
    imageBox(popup, "Dialog", {0, 500, 100, 100});
    GameObject& menu = makeCanvas("Menu");
    // Covers the whole 390 by 844 screen, so a point that nothing above it takes ends up here.
    GameObject& panel = imageBox(menu, "Panel", {0, 0, 390, 844});
    imageBox(panel, "Early", {50, 50, 100, 100});
    // Overlaps "Early" between 100 and 150 on both axes, and the later sibling wins there, as at
    // 120,120.
    imageBox(panel, "Late", {100, 100, 100, 100});
    GameObject& parent = imageBox(panel, "Parent", {200, 300, 150, 150});
    // Placed relative to its parent, so on the screen it covers 220 to 270 across and 320 to 370
    // down. The point 230,330 hits it, while 300,400 is past it and hits the parent.
    imageBox(parent, "Child", {20, 20, 50, 50});
    imageBox(panel, "Ghost", {0, 600, 390, 100}).getComponent<Image>()->raycastTarget = false;
    makeBox(panel, "Label", {0, 700, 390, 100}).addComponent<Text>("not a target");
    imageBox(panel, "Hidden", {0, 800, 100, 44}).setActive(false);
    imageBox(panel, "Switched", {150, 800, 100, 44}).getComponent<Image>()->setEnabled(false);
    // A button that cannot be used still takes the pointer, so presses on it do not fall through
    // to the panel.
    makeBox(panel, "Locked", {250, 50, 100, 50}).addComponent<Button>().interactable = false;
    GameObject& same = makeCanvas("Same");  // same sort order, woke later: on top
    imageBox(same, "Later", {300, 700, 50, 50});

    struct Case {
        Vec2 at;
        const char* expected;
    };
    // The last case and the 149.9 one test the right edge of "Early", which spans 50 to 150: the
    // left edge belongs to a box, the right edge no longer does.
    const Case cases[] = {
        {{60, 60}, "Early"},    {{120, 120}, "Late"},  {{230, 330}, "Child"},
        {{300, 400}, "Parent"}, {{10, 650}, "Panel"},  {{10, 750}, "Panel"},
        {{10, 820}, "Panel"},   {{160, 820}, "Panel"}, {{260, 60}, "Locked"},
        {{50, 550}, "Dialog"},  {{320, 720}, "Later"}, {{149.9f, 60}, "Early"},
        {{150, 60}, "Panel"},
    };
    for (const auto& c : cases) {
        GameObject* hit = events.raycast(c.at);
        ASSERT_NE(hit, nullptr) << c.expected;
        EXPECT_EQ(hit->name(), c.expected) << "at " << c.at.x << "," << c.at.y;
    }
    EXPECT_EQ(events.raycast({-5, -5}), nullptr) << "off the screen";
    popup.setActive(false);
    EXPECT_EQ(events.raycast({50, 550})->name(), "Panel") << "an inactive canvas is not hit";
}

TEST_F(EventSystemTest, AClickNeedsTheDownAndTheUpOnTheSameObject) {
    GameObject& canvas = makeCanvas("Canvas");
    Journal clicks;
    for (auto [name, x] : {std::pair{"A", 0.0f}, std::pair{"B", 200.0f}}) {
        Button& b = makeBox(canvas, name, {x, 0, 100, 100}).addComponent<Button>();
        // The name is copied into the listener, because the loop variable is gone by the time a
        // click arrives.
        b.onClick.addListener([&clicks, n = std::string(name)] { clicks.push_back(n); });
    }
    const Vec2 a{50, 50}, b{250, 50}, nowhere{150, 500};

    tap(a);
    EXPECT_THAT(clicks, ElementsAre("A"));

    clicks.clear();
    input.pushDown(a);
    driver.frames(1);
    input.pushUp(b);
    driver.frames(1);
    EXPECT_THAT(clicks, IsEmpty()) << "released over another button";

    // Both events are handled in the same frame, in the order they were pushed.
    input.pushDown(nowhere);
    input.pushUp(a);
    driver.frames(1);
    EXPECT_THAT(clicks, IsEmpty()) << "pressed over nothing";

    // The pointer moves 200 px away and the click still counts, since this button is not inside
    // anything that scrolls. Only the objects under the down and the final up decide.
    input.pushDown(a);
    input.pushMove(b);
    input.pushMove({60, 60});
    input.pushUp({60, 60});
    driver.frames(1);
    EXPECT_THAT(clicks, ElementsAre("A")) << "wandered off and came back";
}

TEST_F(EventSystemTest, UpAndDragGoToThePressedObjectWhereverThePointerIs) {
    GameObject& canvas = makeCanvas("Canvas");
    recorded(canvas, "Area", {0, 400, 390, 444});
    recorded(canvas, "Other", {0, 0, 390, 400});

    input.pushDown({100, 500});
    EXPECT_THAT(journal, IsEmpty()) << "nothing before the next frame";
    driver.frames(1);
    EXPECT_THAT(journal, ElementsAre("Area.down"));
    EXPECT_EQ(events.pressedObject(0)->name(), "Area");

    input.pushMove({105, 500});  // under the drag threshold
    driver.frames(1);
    EXPECT_FALSE(events.isDragging(0));
    // Now 15 px from the press, so dragging begins. The first delta is 10, measured from the last
    // position at 105; the 5 px moved below the threshold are not added.
    input.pushMove({115, 500});
    input.pushMove({115, 300});  // into the other object
    input.pushUp({115, 300});
    driver.frames(1);
    // The drag and the up still reach "Area" although the pointer is over "Other" by then. There
    // is no click, because the up did not happen over the pressed object.
    EXPECT_THAT(journal, ElementsAre("Area.down", "Area.drag 10,0", "Area.drag 0,-200", "Area.up"));
    EXPECT_EQ(events.pressedObject(0), nullptr);
}

TEST_F(EventSystemTest, ASwipeOnAScrollViewScrollsAndIsNotATapOnTheButtonInIt) {
    GameObject& canvas = makeCanvas("Canvas");
    GameObject& view = makeBox(canvas, "Levels", {0, 0, 390, 400});
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    GameObject& content = makeBox(view, "Content", {0, 0, 390, 800});
    scroll.content = Ref<RectTransform>(content.getComponent<RectTransform>());
    // Position 0 is the bottom. The content is 400 px taller than the view, so it sits 400 px
    // higher and the button at 500 shows at 100.
    scroll.setVerticalNormalizedPosition(0);
    int clicks = 0;
    makeBox(content, "Level1", {0, 500, 390, 100}).addComponent<Button>().onClick.addListener([&] {
        ++clicks;
    });  // at 100..200 on the screen while scrolled to the bottom

    input.pushDown({100, 150});
    input.pushMove({100, 250});
    input.pushUp({100, 250});
    driver.frames(1);
    // Dragging down by 100 leaves 300 of the 400 px scrolled away, and 1 - 300 / 400 is 0.25.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.25f) << "100 of 400 px of overflow";
    EXPECT_EQ(clicks, 0);

    // Gives 500 - 0.75 * 400 = 200, so the press below lands at 250, the middle of the button.
    const float buttonTop = 500 - (1 - 0.25f) * 400;  // where the content now puts it
    input.pushDown({100, buttonTop + 50});
    input.pushMove({103, buttonTop + 53});  // a wobble, not a swipe
    input.pushUp({103, buttonTop + 53});
    driver.frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressingAndDraggingASliderSetsItsValue) {
    GameObject& canvas = makeCanvas("Canvas");
    Slider& slider = makeBox(canvas, "Music", {100, 100, 200, 20}).addComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.addListener([&](float v) { heard.push_back(v); });
    input.pushDown({150, 110});
    input.pushMove({250, 110});
    input.pushMove({400, 110});
    input.pushUp({400, 110});
    driver.frames(1);
    // The slider runs from 100 to 300 across: 150 is a quarter of the way, 250 three quarters, and
    // 400 is past the end and held at 1. The press already sets a value, and the release adds no
    // fourth call.
    EXPECT_THAT(heard, ElementsAre(0.25f, 0.75f, 1.0f));
}

TEST_F(EventSystemTest, APauseCancelsAHeldPointerWithoutAClick) {
    GameObject& canvas = makeCanvas("Canvas");
    recorded(canvas, "Area", {0, 0, 390, 844});
    input.pushDown({100, 100});
    driver.frames(1);
    // Pausing while the pointer is down stands in for the release that will not come. The handler
    // is told, so it is not left believing it is still pressed.
    engine.setApplicationPaused(true);
    driver.frames(1);
    EXPECT_THAT(journal, ElementsAre("Area.down", "Area.cancel"));
    EXPECT_FALSE(input.pointerHeld());
}

class SelfDestroyingHandler : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    int ups = 0;
    void OnPointerDown(const PointerEventData&) override {
        // Destruction waits for the end of the frame, so the object is also switched off at once.
        // The move and the up of the same frame therefore meet an object that is inactive but
        // still exists.
        engine().destroy(gameObject());
        gameObject().setActive(false);
    }
    void OnPointerUp(const PointerEventData&) override { ++ups; }
};

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectOnDownGetsNothingMore) {
    GameObject& canvas = makeCanvas("Canvas");
    recorded(canvas, "Below", {0, 0, 390, 844});
    GameObject& go = makeBox(canvas, "Once", {0, 0, 100, 100});  // the later sibling, on top
    // A Ref turns empty when its component is destroyed, so it can be tested afterwards where a
    // plain pointer would dangle.
    Ref<SelfDestroyingHandler> handler(go.addComponent<SelfDestroyingHandler>());

    // All three events fall in one frame. "Below" lies under the pointer for the move and the up,
    // but it must not inherit a press that began on another object.
    input.pushDown({50, 50});
    input.pushMove({50, 200});
    input.pushUp({50, 200});
    driver.frames(1);
    EXPECT_FALSE(handler) << "destroyed at the end of the frame";
    EXPECT_THAT(journal, IsEmpty()) << "the press belonged to the destroyed object";
    // With the upper object gone, a new tap reaches "Below" and brings the full sequence, the up
    // coming before the click.
    tap({50, 50});
    EXPECT_THAT(journal, ElementsAre("Below.down", "Below.up", "Below.click"));
}

}  // namespace
}  // namespace bc::test
