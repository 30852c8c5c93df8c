// The screen fader: the newest fader is the instance, and a fade's callback runs once, at the
// middle of the fade animation.

#include <gtest/gtest.h>

#include "menu/menu_animations.h"
#include "menu/screen_fader.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine_fixture.h"
#include "platform/engine/log.h"

namespace bc::test {
namespace {

class ScreenFaderTest : public ::testing::Test, public EngineFixture {
protected:
    MemoryLogSink logLines{engine.log()};

    // A fader whose 0.5 s "Fade" animation, started by "Action", calls OnAction at 0.25 s.
    ScreenFader& makeFader(bool animated) {
        ScreenFader* fader = nullptr;
        engine.build([&] {
            GameObject& go = engine.createObject("ScreenFader");
            if (animated) {
                go.addComponent<Animator>().setController(screenFaderAnimator());
            }
            fader = &go.addComponent<ScreenFader>();
        });
        return *fader;
    }
};

TEST_F(ScreenFaderTest, TheFaderCreatedLastIsTheInstance) {
    ScreenFader& first = makeFader(true);
    EXPECT_EQ(ScreenFader::Instance.get(), &first);
    ScreenFader& second = makeFader(true);
    EXPECT_EQ(ScreenFader::Instance.get(), &second);
}

TEST_F(ScreenFaderTest, CallbackRunsAtTheMiddleOfTheFadeAndOnlyOnce) {
    ScreenFader& fader = makeFader(true);
    int runs = 0;
    fader.Fade([&] { ++runs; });
    driver.advance(0.15);
    EXPECT_EQ(runs, 0) << "not before the middle";
    driver.advance(0.2);
    EXPECT_EQ(runs, 1);
    fader.OnAction();  // the animation calling it a second time
    driver.advance(1);
    EXPECT_EQ(runs, 1);

    // The next fade plays again with its own callback.
    int nextRuns = 0;
    fader.Fade([&] { ++nextRuns; });
    driver.advance(0.6);
    EXPECT_EQ(nextRuns, 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ScreenFaderTest, CallbackMayStartTheNextFade) {
    ScreenFader& fader = makeFader(true);
    int second = 0;
    fader.Fade([&] { fader.Fade([&] { ++second; }); });
    driver.advance(2);
    EXPECT_EQ(second, 1) << "the new callback is kept, not cleared by the one that set it";
}

TEST_F(ScreenFaderTest, WithoutAFadeAnimationTheCallbackRunsAtOnce) {
    ScreenFader& fader = makeFader(false);
    int runs = 0;
    fader.Fade([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(logLines.contains("no fade animation"));
    fader.OnAction();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace bc::test
