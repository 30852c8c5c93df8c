// Scene loading: plain and asynchronous, held activation, listeners, unknown scenes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;

// The journal sits in a base listed ahead of the engine fixture. Bases are built in order and
// destroyed in reverse, so the journal outlives the engine and the recorders that hold a pointer
// to it.
struct SceneWith {
    Journal journal;
};

class ScenesTest : public ::testing::Test, public SceneWith, public EngineFixture {
protected:
    void SetUp() override {
        // Registration order gives the index: Splash is 0 and MainMenu is 1, which the load by
        // number below and the index checks rely on.
        engine.scenes().registerScene("Splash", [](Engine& e) { e.createObject("splash"); });
        std::vector<SceneSlice> slices;
        for (int i = 0; i < 3; ++i) {
            // The slices run long after this loop, so the index is captured by value. A reference
            // would dangle.
            slices.push_back([this, i](Engine& e) {
                e.createObject("part" + std::to_string(i))
                    .addComponent<Recorder>(&journal, "part" + std::to_string(i));
            });
        }
        engine.scenes().registerScene("MainMenu", std::move(slices));
        engine.scenes().loadScene(0);
        driver.frames(1);
    }
};

TEST_F(ScenesTest, AsyncLoadBuildsInSlicesAndHoldsAtNinetyPercent) {
    auto op = engine.scenes().loadSceneAsync("MainMenu");
    ASSERT_TRUE(op);
    // Cleared before any frame runs, so the load cannot activate by itself once its last slice is
    // built.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        driver.frames(1);
        progress.push_back(op->progress());
    }
    // One slice is built per frame, and the three share the first 0.9 of the progress: 0.3, 0.6,
    // 0.9. The fourth and fifth frames have nothing left to build, so the value stays there.
    EXPECT_NEAR(progress[0], 0.3f, 1e-6);
    EXPECT_NEAR(progress[1], 0.6f, 1e-6);
    EXPECT_NEAR(progress[2], 0.9f, 1e-6);
    EXPECT_NEAR(progress[4], 0.9f, 1e-6) << "held while activation is not allowed";
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(journal.empty()) << "staged objects do not wake";
    EXPECT_NE(engine.find("splash"), nullptr) << "the old scene still runs";
    EXPECT_EQ(engine.find("part0"), nullptr) << "staged objects are not found";

    op->allowSceneActivation = true;
    driver.frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine.find("splash"), nullptr);
    EXPECT_EQ(engine.scenes().activeSceneName(), "MainMenu");
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
    EXPECT_THAT(only(journal, "Awake"), ElementsAre("part0.Awake", "part1.Awake", "part2.Awake"));
}

TEST_F(ScenesTest, ListenersRunAfterWakingAndBeforeStart) {
    engine.scenes().addSceneLoadedListener([this](const std::string& name, int index) {
        journal.push_back("loaded " + name + " " + std::to_string(index));
    });
    engine.scenes().loadScene("MainMenu");
    driver.frames(1);
    ASSERT_GE(journal.size(), 7u);
    // The three parts wake first and fill places 0 to 5 with their entries, so the listener's line
    // lands at 6 and the first Start follows it.
    EXPECT_EQ(journal[6], "loaded MainMenu 1");
    driver.frames(1);
    EXPECT_EQ(journal[7], "part0.Start");
}

TEST_F(ScenesTest, UnknownScenesAreRefusedWithALogLine) {
    MemoryLogSink sink(engine.log());
    EXPECT_FALSE(engine.scenes().loadScene("Nowhere"));
    EXPECT_FALSE(engine.scenes().loadScene(42));
    // The plain loads report refusal with false and the asynchronous one with a null pointer. Each
    // logs one line, hence the count of three.
    EXPECT_EQ(engine.scenes().loadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(sink.count("not registered"), 3);
    // A frame runs before the check, so a refused load that had been left pending would show up as
    // a changed scene.
    driver.frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Splash");
}

}  // namespace
}  // namespace bc::test
