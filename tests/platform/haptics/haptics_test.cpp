// Haptic effects: recorded with amplitude, frequency, duration and the real time they were
// asked for; values the device library would reject are refused before reaching it.

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/engine_fixture.h"
#include "platform/haptics/recording_haptics.h"

namespace bc::test {
namespace {

struct HapticsTest : ::testing::Test, EngineFixture {
    MemoryLogSink logged{engine.log()};
    RecordingHaptics& recording = engine.addService<RecordingHaptics>(engine);
    Haptics& haptics = *engine.service<Haptics>();  // as the game reaches it
};

TEST_F(HapticsTest, EffectsAreRecordedWithTheirDurationAndRealTime) {
    EXPECT_TRUE(haptics.playConstant(1, 0, 0.05f));
    driver.frames(4, 8);
    engine.time().setTimeScale(0);  // paused game: vibration still happens, at real time
    driver.frames(4, 8);
    EXPECT_TRUE(haptics.playConstant(0.5f, 1, 0.1f));

    ASSERT_EQ(recording.effects().size(), 2u);
    const HapticEffect& first = recording.effects()[0];
    EXPECT_EQ(first.amplitude, 1);
    EXPECT_EQ(first.frequency, 0);
    EXPECT_FLOAT_EQ(first.duration, 0.05f);
    EXPECT_EQ(first.time, 0);
    const HapticEffect& second = recording.effects()[1];
    EXPECT_FLOAT_EQ(second.duration, 0.1f);
    EXPECT_DOUBLE_EQ(second.time, 1.0);
    recording.clear();
    EXPECT_TRUE(recording.effects().empty());
}

TEST_F(HapticsTest, OutOfRangeValuesAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float amplitude, frequency, duration;
        const char* expected;
    };
    for (const Case& c :
         {Case{1.5f, 0, 0.1f, "amplitude"}, Case{-0.1f, 0, 0.1f, "amplitude"},
          Case{nan, 0, 0.1f, "amplitude"}, Case{1, 2, 0.1f, "frequency"}, Case{1, 0, 0, "duration"},
          Case{1, 0, -0.05f, "duration"}, Case{1, 0, nan, "duration"},
          Case{1, 0, std::numeric_limits<float>::infinity(), "duration"}}) {
        logged.clear();
        EXPECT_FALSE(haptics.playConstant(c.amplitude, c.frequency, c.duration));
        EXPECT_TRUE(logged.contains(c.expected))
            << c.amplitude << " " << c.frequency << " " << c.duration;
    }
    EXPECT_TRUE(recording.effects().empty());
    EXPECT_TRUE(haptics.playConstant(0, 1, 0.01f)) << "the ends of the ranges are fine";
}

}  // namespace
}  // namespace bc::test
