// Time, fixed steps, the frame cap, randomness and the log.

#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"

namespace bc::test {
namespace {

class TimeTest : public ::testing::Test, public EngineFixture {};

TEST_F(TimeTest, ScaledAndUnscaledTime) {
    engine.time().setTimeScale(0.5f);
    // Ten frames at ten per second make 1.0 s of real time. Half speed turns that into 0.5 s of
    // game time and each 0.1 s frame into a delta of 0.05 s.
    driver.frames(10, 10);
    EXPECT_NEAR(engine.time().time(), 0.5f, 1e-5);
    EXPECT_NEAR(engine.time().unscaledTime(), 1.0f, 1e-5);
    EXPECT_NEAR(engine.time().deltaTime(), 0.05f, 1e-6);
    EXPECT_NEAR(engine.time().unscaledDeltaTime(), 0.1f, 1e-6);
    EXPECT_EQ(engine.time().frameCount(), 10);
}

TEST_F(TimeTest, FixedStepsFollowGameTime) {
    struct Counter : Component {
        int steps = 0;
        float seenDelta = 0;
        void FixedUpdate() override {
            ++steps;
            // Read inside a fixed step, deltaTime gives the step length of 0.02 s and not the
            // length of the frame around it.
            seenDelta = engine().time().deltaTime();
        }
    };
    auto& c = engine.createObject("c").addComponent<Counter>();
    driver.frames(1);  // Start happens here, before any FixedUpdate of this component
    c.steps = 0;
    driver.advance(1.0, 60);
    // One second holds 50 steps of 0.02 s. Frames of 1/60 s do not line up with the steps, so the
    // time left over at either end may shift the count by one.
    EXPECT_NEAR(c.steps, 50, 1);
    EXPECT_FLOAT_EQ(c.seenDelta, 0.02f);
    engine.time().setTimeScale(0);
    c.steps = 0;
    driver.advance(1.0, 60);
    EXPECT_EQ(c.steps, 0);
}

TEST_F(TimeTest, AStallIsCutToTheMaximumDelta) {
    // Moves the clock by hand and ticks once, so the engine sees a single frame five seconds long.
    clock.advance(5.0);
    engine.tick();
    EXPECT_NEAR(engine.time().deltaTime(), 0.3333f, 1e-4);
    EXPECT_NEAR(engine.time().unscaledDeltaTime(), 5.0f, 1e-4) << "real time is not cut";
}

TEST_F(TimeTest, ApplicationRequestsAreRecorded) {
    struct QuitWatcher : Component {
        bool* quit = nullptr;
        void OnApplicationQuit() override { *quit = true; }
    };
    bool quit = false;
    engine.createObject("w").addComponent<QuitWatcher>().quit = &quit;
    Application& app = engine.application();
    app.setTargetFrameRate(90);
    app.setSleepTimeout(Application::kNeverSleep);
    app.openURL("https://example.org/privacy");
    app.quit();
    driver.frames(1);
    // With 0 given, the driver takes the frame length from the requested rate, here 90 frames a
    // second.
    EXPECT_EQ(driver.frameSeconds(0), 1.0 / 90);
    EXPECT_EQ(app.sleepTimeout(), Application::kNeverSleep);
    EXPECT_EQ(app.openedAddresses().at(0), "https://example.org/privacy");
    EXPECT_TRUE(engine.hasQuit());
    EXPECT_TRUE(quit);
}

TEST(RandomTest, SeededAndInRange) {
    // Two generators share a seed and must agree draw for draw. The third has another seed and
    // must differ at least once in a hundred draws.
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int va = a.range(0, 10);
        EXPECT_EQ(va, b.range(0, 10));
        differs |= va != c.range(0, 10);
        EXPECT_GE(va, 0);
        EXPECT_LT(va, 10) << "the top is exclusive";
        float f = a.range(2.0f, 3.0f);
        // The result is dropped, but the draw is needed: it keeps this generator level with the
        // first, or the integers compared in the next pass would come from different places in the
        // sequence.
        b.range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.range(5, 5), 5) << "an empty range gives its bottom";
    Random one(7);
    bool sawTop = false, sawBottom = false;
    for (int i = 0; i < 2000; ++i) {
        int v = one.range(0, 3);
        // With 3 as the exclusive top, 2 is the largest value that can come up.
        sawTop |= v == 2;
        sawBottom |= v == 0;
    }
    EXPECT_TRUE(sawTop && sawBottom);
}

TEST(LogTest, LevelsAndSinks) {
    Log log;
    MemoryLogSink sink(log);
    // Debug ranks below Info and is filtered out, so the sink receives the warning alone.
    log.setMinimumLevel(LogLevel::Info);
    log.debug("hidden");
    log.warn(str("level ", 3, " of ", 10));
    ASSERT_EQ(sink.lines().size(), 1u);
    EXPECT_EQ(sink.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(sink.lines()[0].text, "level 3 of 10");
}

}  // namespace
}  // namespace bc::test
