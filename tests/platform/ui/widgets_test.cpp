// The widgets' own rules: fill and alpha clamping, slider values and listeners, button
// listeners, rich text and scroll positions.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;

// Exercises single widgets through their own setters, without pointer input, and checks what they
// store, whom they notify and what they refuse. Out-of-range numbers are clamped, while
// not-a-number leaves the earlier value in place. A log sink attached to the engine's log lets
// tests check the text of refusals. The canvas can be made in a member initializer because the
// fixture base is constructed before the members.
class WidgetsTest : public ::testing::Test, public UiFixture {
protected:
    GameObject& canvas = makeCanvas("Canvas");
    MemoryLogSink logged{engine.log()};
};

TEST_F(WidgetsTest, FillAmountAndAlphaAreClampedAndNotANumberIsRefused) {
    Image& image = makeBox(canvas, "Ring", {0, 0, 50, 50}).addComponent<Image>("ring");
    struct Case {
        float given, expected;
    };
    for (Case c : {Case{-0.5f, 0}, Case{0.54f, 0.54f}, Case{1.7f, 1}, Case{0, 0}, Case{1, 1}}) {
        image.setFillAmount(c.given);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.expected) << "fill " << c.given;
        image.setAlpha(c.given);
        EXPECT_FLOAT_EQ(image.alpha(), c.expected) << "alpha " << c.given;
    }
    image.setFillAmount(0.25f);
    // A clamp made of comparisons cannot be relied on for not-a-number, since comparisons with it
    // are false, so this input gets its own check.
    image.setFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
    EXPECT_TRUE(logged.contains("image 'Ring': fill amount is not a number"));
}

TEST_F(WidgetsTest, SliderClampsNotifiesOnChangeAndCanBeSetQuietly) {
    Slider& slider = makeBox(canvas, "Music", {0, 0, 200, 20}).addComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.addListener([&](float v) { heard.push_back(v); });

    slider.setValue(0.3f);
    slider.setValue(0.3f);  // no change, no call
    // The starting range is 0 to 1, so 4 is stored and reported as 1, and the -1 after it as 0.
    slider.setValue(4);
    slider.setValue(-1);
    slider.setValueWithoutNotify(0.6f);
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    slider.setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    // The repeated 0.3, the quiet 0.6 and the not-a-number are missing from the list, because none
    // of them may call a listener.
    EXPECT_THAT(heard, ElementsAre(0.3f, 1.0f, 0.0f));
}

TEST_F(WidgetsTest, SliderRangeIsCheckedAndTheValueFollowsIt) {
    Slider& slider = makeBox(canvas, "Speed", {0, 0, 200, 20}).addComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.addListener([&](float v) { heard.push_back(v); });
    EXPECT_FALSE(slider.setRange(5, 2));
    EXPECT_TRUE(logged.contains("range 5..2 refused"));
    // A refused range changes neither end: the maximum is still the initial 1.
    EXPECT_FLOAT_EQ(slider.maxValue(), 1);

    ASSERT_TRUE(slider.setRange(2, 10));
    EXPECT_FLOAT_EQ(slider.value(), 2) << "brought into the new range";
    slider.setValue(6);
    // The share of the range covered is (6 - 2) / (10 - 2) = 0.5.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
    // The 2 is heard although nobody set it: a range change that moves the value notifies like a
    // set.
    EXPECT_THAT(heard, ElementsAre(2.0f, 6.0f));
}

TEST_F(WidgetsTest, ButtonListenersAreAddedRemovedClearedAndDropWithTheirOwner) {
    GameObject& go = makeBox(canvas, "Play", {0, 0, 100, 40});
    Button& button = go.addComponent<Button>();
    GameObject& owner = engine.createObject("Menu");
    Journal calls;
    const int first = button.onClick.addListener([&] { calls.push_back("first"); });
    button.onClick.addListener(owner, [&] { calls.push_back("owned"); });
    // Declared before the listener is added, because the lambda captures it by reference and reads
    // the id when it is called, by which time the assignment is done.
    int selfRemoving = 0;
    selfRemoving = button.onClick.addListener([&] {
        calls.push_back("once");
        // Removes a listener while the list is being called; the press must still complete
        // normally.
        button.onClick.removeListener(selfRemoving);
    });

    EXPECT_TRUE(button.press());
    EXPECT_THAT(calls, ElementsAre("first", "owned", "once"));

    calls.clear();
    EXPECT_TRUE(button.onClick.removeListener(first));
    // A second removal of the same id finds nothing and says so.
    EXPECT_FALSE(button.onClick.removeListener(first));
    engine.destroy(owner);
    driver.frames(1);
    // None are left: the first was removed by id, the owned one went with its owner, and the last
    // removed itself during the press.
    EXPECT_EQ(button.onClick.listenerCount(), 0);
    EXPECT_TRUE(button.press());
    EXPECT_TRUE(calls.empty()) << "the owned listener died with its owner";

    button.onClick.addListener([&] { calls.push_back("again"); });
    button.onClick.removeAllListeners();
    button.press();
    EXPECT_TRUE(calls.empty());
}

TEST_F(WidgetsTest, APressOnANonInteractableOrInactiveButtonDoesNothing) {
    GameObject& go = makeBox(canvas, "Buy", {0, 0, 100, 40});
    Button& button = go.addComponent<Button>();
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    button.interactable = false;
    EXPECT_FALSE(button.press());
    // Made interactable again before the object is switched off, so the next refusal can come from
    // inactivity alone.
    button.interactable = true;
    go.setActive(false);
    EXPECT_FALSE(button.press());
    go.setActive(true);
    EXPECT_TRUE(button.press());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, RichTextKeepsItsMarkupAndReadsPlain) {
    struct Case {
        const char* written;
        const char* read;
    };
    // Known tags are dropped in either letter case, with or without quotes around the value.
    // Unknown tags, unclosed ones and loose angle brackets stay as text. In the empty value case
    // the opening tag is kept, yet its closing tag is still dropped.
    const Case cases[] = {
        {"You just get <color=\"red\">500</color> Coins", "You just get 500 Coins"},
        {"<color=#FF0000>x</color>", "x"},
        {"<b>Bold</b> and <i>it</i> <size=40>big</size>", "Bold and it big"},
        {"<COLOR=red>caps</Color>", "caps"},
        {"a < b and c > d", "a < b and c > d"},
        {"<unknown>kept</unknown>", "<unknown>kept</unknown>"},
        {"<color=>empty value</color>", "<color=>empty value"},
        {"unclosed <color=red", "unclosed <color=red"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(stripRichText(c.written), c.read) << c.written;

    Text& label = makeBox(canvas, "Msg", {0, 0, 100, 40}).addComponent<Text>(cases[0].written);
    EXPECT_EQ(label.text, cases[0].written);
    EXPECT_EQ(label.plainText(), cases[0].read);
}

TEST_F(WidgetsTest, ScrollPositionShiftsTheContentBetweenItsTopAndBottom) {
    GameObject& view = makeBox(canvas, "Levels", {0, 100, 390, 400});
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    GameObject& content = makeBox(view, "Content", {0, 0, 390, 1000});
    scroll.content = Ref<RectTransform>(content.getComponent<RectTransform>());

    // The overflow is the content's height less the view's: 1000 - 400 = 600.
    EXPECT_FLOAT_EQ(scroll.overflow(), 600);
    scroll.setVerticalNormalizedPosition(0);
    // At 0 the content is shifted up by the full 600, to y = 100 - 600 = -500, so its bottom is at
    // 500, where the view ends too.
    EXPECT_FLOAT_EQ(rectOf(content)->bottom(), 500) << "bottom of the content at the view's";
    scroll.setVerticalNormalizedPosition(0.5f);
    // Half the overflow is 300, and 100 - 300 = -200.
    EXPECT_FLOAT_EQ(rectOf(content)->y, -200);
    scroll.setVerticalNormalizedPosition(3);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(rectOf(content)->y, 100) << "top of the content at the view's";
    scroll.setVerticalNormalizedPosition(std::nanf(""));
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);

    // At 300 high the content is shorter than the 400 high view, so there is nothing to scroll and
    // position 0 must not push it down to the view's bottom.
    content.getComponent<RectTransform>()->sizeDelta = {390, 300};
    scroll.setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(rectOf(content)->y, 100) << "content that fits stays at the top";
}

}  // namespace
}  // namespace bc::test
