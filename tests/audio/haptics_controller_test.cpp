// Vibration pulses: the argument counts hundredths of a second, every pulse is full amplitude at
// frequency 0, and the app-wide switch silences them all.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "run/later_hooks.h"

namespace bc::test {
namespace {

using ::testing::IsEmpty;

// Sends pulses through the static Vibrate call and reads back what the fixture's haptics service
// recorded. The on/off switch is static too, so it outlives a single test: the test that turns it
// off turns it on again before it ends.
class HapticsControllerTest : public AudioFixture {};

TEST_F(HapticsControllerTest, ValueCountsHundredthsOfASecond) {
    struct Case {
        float value;
        float seconds;
    };
    // Value divided by 100 gives seconds: 3 becomes 0.03, and 150 becomes 1.5, so a pulse may last
    // longer than a second.
    for (const Case& c :
         {Case{3, 0.03f}, Case{5, 0.05f}, Case{6, 0.06f}, Case{10, 0.1f}, Case{150, 1.5f}}) {
        SCOPED_TRACE(c.value);
        haptics.clear();
        HapticsController::Vibrate(engine, c.value);
        ASSERT_EQ(haptics.effects().size(), 1u);
        EXPECT_FLOAT_EQ(haptics.effects()[0].duration, c.seconds);
        EXPECT_FLOAT_EQ(haptics.effects()[0].amplitude, 1.0f);
        EXPECT_FLOAT_EQ(haptics.effects()[0].frequency, 0.0f);
    }
}

TEST_F(HapticsControllerTest, SwitchedOffNothingVibratesUntilSwitchedOnAgain) {
    HapticsController::isVibrations = false;
    HapticsController::Vibrate(engine, 10);
    vibrate(engine, 6);  // the run's hook goes the same way
    EXPECT_THAT(haptics.effects(), IsEmpty());
    HapticsController::isVibrations = true;
    vibrate(engine, 10);
    ASSERT_EQ(haptics.effects().size(), 1u);
    EXPECT_FLOAT_EQ(haptics.effects()[0].duration, 0.1f);
}

TEST_F(HapticsControllerTest, PulsesThatAreNotAboveZeroAreRefused) {
    for (float value : {0.0f, -5.0f}) HapticsController::Vibrate(engine, value);
    EXPECT_THAT(haptics.effects(), IsEmpty());
    // Zero and -5 are each reported, so this message is not limited to once.
    EXPECT_EQ(logLines.count("duration must be above 0 seconds"), 2);
}

TEST(HapticsWithoutService, VibratingOnAnEngineWithoutHapticsDoesNothing) {
    EngineFixture world;
    MemoryLogSink lines(world.engine.log());
    // Set here so that a switch left off cannot be the reason why nothing vibrates.
    HapticsController::isVibrations = true;
    HapticsController::Vibrate(world.engine, 6);
    EXPECT_TRUE(lines.contains("no haptics service"));
}

}  // namespace
}  // namespace bc::test
