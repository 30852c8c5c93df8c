// The cut-scene player: its playhead, its speed, its events and how it ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/engine_fixture.h"
#include "platform/world/cut_scene_player.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;

// Drives a three-second scene through simulated time and checks which events ran, when they ran
// and how the scene ended. makeScene builds the player with events that write to the fixture's ran
// and ranAt, and with an onStopped handler that counts its calls and notes the time. The tests
// change speed, wrap mode or playhead, advance the clock, and read those records back. Most let
// the driver run whole frames; one moves the clock and ticks the engine by hand to get a single
// long frame.
class CutScenePlayerTest : public ::testing::Test, public EngineFixture {
protected:
    // A 3-second scene with events at 0, 1 and 2.5 s that note the game time they ran at.
    CutScenePlayer& makeScene(bool playOnAwake = true) {
        CutScenePlayer* scene = nullptr;
        engine.build([&] {
            scene = &engine.createObject("Intro").addComponent<CutScenePlayer>();
            scene->playOnAwake = playOnAwake;
            // The duration comes before the events, because addEvent refuses a time past the end.
            scene->setDuration(3);
            for (double at : {2.5, 0.0, 1.0}) {  // out of order on purpose
                // The event runs long after the loop has ended, so its time is captured by value.
                scene->addEvent(at, str("at ", at), [this, at] {
                    ran.push_back(str("at ", at));
                    ranAt.push_back(engine.time().time());
                });
            }
            scene->onStopped = [this] {
                ++stopped;
                stoppedAt = engine.time().time();
            };
        });
        return *scene;
    }
    Journal ran;
    std::vector<float> ranAt;
    int stopped = 0;
    float stoppedAt = -1;
    // Listens from the start of each test, so a count of lines includes whatever building the
    // scene logged.
    MemoryLogSink logs{engine.log()};
};

struct SpeedCase {
    const char* name;
    float speed;
};

class CutSceneSpeed : public CutScenePlayerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(CutSceneSpeed, EventsAndTheEndComeSoonerOrLaterBySpeed) {
    const float speed = GetParam().speed;
    CutScenePlayer& scene = makeScene(false);
    ASSERT_TRUE(scene.setSpeed(speed));
    scene.play();
    // The extra 0.1 s leaves room for whole frames: at speed 2 the end is due at 1.5 s and the run
    // lasts 1.6 s.
    driver.advance(3.0 / speed + 0.1);
    // An event due between two frames runs on the later one, so it may be up to one frame late;
    // the small addend covers rounding.
    const float frame = 1 / 60.0f + 1e-4f;
    ASSERT_THAT(ran, ElementsAre("at 0", "at 1", "at 2.5"));
    EXPECT_NEAR(ranAt[0], 1 / 60.0f, frame);  // due at once: the first frame runs it
    EXPECT_NEAR(ranAt[1], 1.0f / speed, frame);
    EXPECT_NEAR(ranAt[2], 2.5f / speed, frame);
    EXPECT_EQ(stopped, 1);
    EXPECT_NEAR(stoppedAt, 3.0f / speed, frame);
    EXPECT_FALSE(scene.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Speeds, CutSceneSpeed,
                         ::testing::Values(SpeedCase{"normal", 1}, SpeedCase{"double", 2},
                                           SpeedCase{"half", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutScenePlayerTest, SpeedCanChangeMidSceneAndZeroHolds) {
    CutScenePlayer& scene = makeScene();
    driver.advance(1.0);
    EXPECT_NEAR(scene.time(), 1.0, 0.02);
    scene.setSpeed(0);
    driver.advance(2.0);
    EXPECT_NEAR(scene.time(), 1.0, 0.02);
    // Speed 0 holds the playhead, yet the scene still counts as playing, so a new speed is all it
    // takes to move on.
    EXPECT_TRUE(scene.isPlaying());
    scene.setSpeed(4);  // 2 s of scene left: half a second
    driver.advance(0.55);
    EXPECT_EQ(stopped, 1);
}

TEST_F(CutScenePlayerTest, PlaysInGameTime) {
    CutScenePlayer& scene = makeScene();
    engine.time().setTimeScale(0);
    driver.advance(5);
    EXPECT_EQ(scene.time(), 0);
    engine.time().setTimeScale(2);
    // Three seconds of scene at time scale 2 take 1.5 s; the rest is slack for the last frame.
    driver.advance(1.55);
    EXPECT_EQ(stopped, 1);
}

TEST_F(CutScenePlayerTest, BadSettingsAreRefusedAndChangeNothing) {
    CutScenePlayer& scene = makeScene(false);
    EXPECT_FALSE(scene.setSpeed(-1));
    // NaN is neither below nor above zero, so a plain check for negative speeds would let it
    // through.
    EXPECT_FALSE(scene.setSpeed(NAN));
    EXPECT_EQ(scene.speed(), 1);
    EXPECT_FALSE(scene.addEvent(3.5, "late", [] {}));
    EXPECT_FALSE(scene.addEvent(-0.1, "early", [] {}));
    EXPECT_FALSE(scene.setDuration(2));  // the event at 2.5 would never run
    EXPECT_FALSE(scene.setDuration(-1));
    EXPECT_FALSE(scene.setTime(4));
    EXPECT_EQ(scene.duration(), 3);
    EXPECT_EQ(scene.events().size(), 3u);
    // One line for each of the seven refused calls above, and none from building the scene.
    EXPECT_EQ(logs.lines().size(), 7u);
}

TEST_F(CutScenePlayerTest, AFrameThatJumpsPastSeveralEventsRunsThemInOrder) {
    CutScenePlayer& scene = makeScene();
    // The limit on a frame's length must be above 2.6 s, or the jump would be cut short before the
    // event at 2.5 s.
    engine.time().setMaximumDeltaTime(10);
    clock.advance(2.6);  // one long frame
    engine.tick();
    EXPECT_THAT(ran, ElementsAre("at 0", "at 1", "at 2.5"));
    EXPECT_NEAR(scene.time(), 2.6, 1e-6);
    EXPECT_EQ(stopped, 0);
    // This takes the playhead past 3 s: the scene stops, and no event runs a second time.
    clock.advance(1);
    engine.tick();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(ran.size(), 3u);
}

struct WrapCase {
    const char* name;
    CutScenePlayer::WrapMode mode;
    bool playingAfter;
    double timeAfter;
    int stoppedCalls;
    size_t eventsRun;  // after 7 s of a 3 s scene
};

class CutSceneWrap : public CutScenePlayerTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(CutSceneWrap, TheEndDependsOnTheWrapMode) {
    const WrapCase& c = GetParam();
    CutScenePlayer& scene = makeScene();
    scene.wrapMode = c.mode;
    // Seven seconds are two full laps and 1 s of a third. None has stopped and rewound to 0, Hold
    // rests at 3 and still counts as playing, and Loop stands at 7 - 6 = 1.
    driver.advance(7.0);
    EXPECT_EQ(scene.isPlaying(), c.playingAfter);
    EXPECT_NEAR(scene.time(), c.timeAfter, 0.05);
    EXPECT_EQ(stopped, c.stoppedCalls);
    EXPECT_EQ(ran.size(), c.eventsRun);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CutSceneWrap,
    ::testing::Values(WrapCase{"none", CutScenePlayer::WrapMode::None, false, 0, 1, 3},
                      WrapCase{"hold", CutScenePlayer::WrapMode::Hold, true, 3, 0, 3},
                      // laps at 0-3, 3-6, 6-7: 0, 1, 2.5 | 0, 1, 2.5 | 0, 1
                      WrapCase{"loop", CutScenePlayer::WrapMode::Loop, true, 1, 0, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutScenePlayerTest, AnEventThatStopsTheSceneEndsItThere) {
    CutScenePlayer* scene = nullptr;
    scene = &makeScene();
    scene->addEvent(1.0, "cut", [&] { scene->stop(); });  // after the other event at 1 s
    // The event at 2.5 s and the normal end at 3 s both fall within these 4 s, so a scene that ran
    // on after the cut would show in ran or in stopped.
    driver.advance(4);
    EXPECT_THAT(ran, ElementsAre("at 0", "at 1"));
    EXPECT_EQ(stopped, 1);
    EXPECT_NEAR(stoppedAt, 1.0f, 0.02f);
}

TEST_F(CutScenePlayerTest, DeactivationEndsQuietlyAndReactivationPlaysAgain) {
    CutScenePlayer& scene = makeScene();
    driver.advance(1.5);
    scene.gameObject().setActive(false);
    EXPECT_FALSE(scene.isPlaying());
    // Switching the object off ends playback without calling onStopped, unlike stop() or reaching
    // the end.
    EXPECT_EQ(stopped, 0);
    // With playOnAwake set, switching on starts again from 0 and not from 1.5, so the events at 0
    // and 1 run once more.
    scene.gameObject().setActive(true);
    EXPECT_TRUE(scene.isPlaying());
    driver.advance(3.1);
    EXPECT_THAT(ran, ElementsAre("at 0", "at 1", "at 0", "at 1", "at 2.5"));
    EXPECT_EQ(stopped, 1);
}

TEST_F(CutScenePlayerTest, PauseKeepsThePlaceAndStopRewinds) {
    CutScenePlayer& scene = makeScene();
    driver.advance(1.2);
    scene.pause();
    // Had the playhead kept moving, 1.2 + 2 would have carried it past the end at 3 s.
    driver.advance(2);
    EXPECT_TRUE(scene.isPaused());
    EXPECT_NEAR(scene.time(), 1.2, 0.02);
    scene.play();
    driver.advance(0.5);
    EXPECT_NEAR(scene.time(), 1.7, 0.02);
    scene.stop();
    EXPECT_EQ(scene.time(), 0);
    EXPECT_EQ(stopped, 1);
    scene.stop();  // stopping a stopped scene says nothing
    EXPECT_EQ(stopped, 1);
}

TEST_F(CutScenePlayerTest, JumpingSkipsEventsBehindThePlayhead) {
    CutScenePlayer& scene = makeScene(false);
    scene.play();
    // The playhead moves to 2 before the first frame, so the events at 0 and 1 are behind it and
    // are skipped, though they never ran. The 1.1 s that follow cover the event at 2.5 s and the
    // end.
    ASSERT_TRUE(scene.setTime(2));
    driver.advance(1.1);
    EXPECT_THAT(ran, ElementsAre("at 2.5"));
}

}  // namespace
}  // namespace bc::test
