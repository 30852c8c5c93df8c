// The sandbox ad screen over the game: what it says, its countdown, and its close button, which
// ends the ad early before the countdown runs out and as watched after it.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/view/ad_overlay.h"
#include "app/view/front_end_input.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/toast.h"
#include "platform/ui/ui_fixture.h"

namespace bc {
namespace {

// Runs the ad screen without a window: the fixture puts an ad stage and a toast service into a
// test engine, and AdOverlay reads them from there both to draw and to decide who gets a pointer
// event. A test presents an ad, moves the driver's clock on, then looks at the drawn text and
// sends presses. The stage answers through a callback that fills `choices`. The 390 by 844 window
// matches the logical screen, so there are no bars to offset a press.
struct AdOverlayFixture : test::UiFixture {
    AdOverlayFixture() { mapped.setFit(WindowFit::forWindow(390, 844)); }
    // Members are built in the order they are declared, and the toast's constructor takes `log`,
    // so `log` has to stay above it.
    EventLog& log = engine.addService<EventLog>(engine.time());
    AdStage& stage = engine.addService<AdStage>(engine.time());
    ToastSandbox& toast = engine.addService<ToastSandbox>(log, engine.time());
    FrontEndInput mapped{input};
    std::vector<AdChoice> choices;

    void showRewarded() {
        ASSERT_TRUE(stage.present("mediation-ads", "rewarded", true,
                                  [this](AdChoice c) { choices.push_back(c); }));
    }
    // Draws into a fresh list on each call, so it sees the engine's present state, and matches
    // part of a text, not the whole.
    bool drawn(const std::string& text) {
        DrawList list;
        AdOverlay::draw(engine, list);
        return std::any_of(list.commands().begin(), list.commands().end(), [&](const auto& c) {
            return c.kind == DrawKind::Text && list.text(c).find(text) != std::string::npos;
        });
    }
    bool press(Vec2 at) {
        return AdOverlay::takesPointer(engine, mapped, PointerEventType::Down, at);
    }
};

TEST(AdOverlayTest, TheCloseButtonEndsTheAdEarlyBeforeTheCountdownAndAsWatchedAfterIt) {
    struct Case {
        double watched;
        AdChoice expected;
        const char* says;
    };
    for (const Case& c : {Case{1, AdChoice::Close, "Reward in 4 s"},
                          Case{AdStage::kAdLength + 0.1, AdChoice::Finish, "Reward earned"}}) {
        // A new fixture for each case, so no choice or running ad carries over from the one
        // before.
        AdOverlayFixture f;
        f.showRewarded();
        f.driver.advance(c.watched);
        EXPECT_TRUE(f.drawn("Rewarded video\nmediation network"));
        EXPECT_TRUE(f.drawn(c.says)) << c.says;
        EXPECT_TRUE(f.press({200, 400})) << "a press beside the button is taken, not passed on";
        EXPECT_TRUE(f.choices.empty());
        EXPECT_FALSE(AdOverlay::takesPointer(f.engine, f.mapped, PointerEventType::Up, {200, 400}))
            << "releases reach the game";
        EXPECT_TRUE(f.press(AdOverlay::kCloseButton.centre()));
        // Comparing the whole vector also catches a callback that ran twice.
        EXPECT_EQ(f.choices, std::vector<AdChoice>{c.expected}) << c.says;
        EXPECT_FALSE(f.drawn("Sandbox ad"));
        EXPECT_FALSE(f.press({200, 400})) << "without an ad the game has its presses";
    }
}

TEST(AdOverlayTest, TheToastShowsForItsShortTime) {
    AdOverlayFixture f;
    // No ad is presented here, so the overlay has to draw a toast on its own.
    f.toast.show("Reward is not Loaded yet", ToastDuration::Short);
    EXPECT_TRUE(f.drawn("Reward is not Loaded yet"));
    f.driver.advance(ToastSandbox::kShortSeconds + 0.1);
    EXPECT_FALSE(f.drawn("Reward is not Loaded yet"));
}

}  // namespace
}  // namespace bc
