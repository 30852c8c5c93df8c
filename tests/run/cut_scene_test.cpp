// The intro cut scene's timeline and skip mode, and the cut-scene speed a level can set.

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/world/cut_scene_player.h"
#include "run/cut_scene_controller.h"
#include "run/level_content_fixture.h"
#include "run/timeline_speed.h"

namespace bc::test {
namespace {

// The body half is told apart by its parameter: a controller made for "Lower" has no "Upper" flag,
// so a controller that set the wrong half would not pass the checks.
AnimatorController halfController(const std::string& parameter) {
    AnimatorController c;
    c.name = parameter + "Body";
    c.addBool(parameter).addState("Idle");
    return c;
}

class CutSceneTest : public ::testing::Test, public LevelContentFixture {
protected:
    // The objects below belong to the engine and are null or empty until makeIntro has run.
    CutSceneController* intro = nullptr;
    GameObject* introObject = nullptr;
    GameObject* content = nullptr;
    GameObject* rider = nullptr;
    Animator* lower = nullptr;
    Animator* upper = nullptr;
    std::vector<GameObject*> screens;
    std::vector<GameObject*> cameras;

    // Stored index 3 with two level objects: the flow manager's own start shows none of them,
    // so level object 1 (3 modulo 2) lights up only when the cut scene switches the levels on.
    void makeIntro(bool skipMode) {
        // Set before the level is built, because the flow manager reads the stored index when it
        // starts.
        setCounters(3, 0);
        makeLevel(2, false, [&] {
            content = &engine.createObject("CutSceneParentObj");
            rider =
                &drawn(engine.createObject("Player"), Shape::Box, {1, 1, 2}, {0.9f, 0.2f, 0.1f});
            lower = &engine.createObject("Legs", &rider->transform()).addComponent<Animator>();
            lower->setController(halfController("Lower"));
            upper = &engine.createObject("Torso", &rider->transform()).addComponent<Animator>();
            upper->setController(halfController("Upper"));
            // Hidden after its animators are set up, so that the cut scene has to bring the rider
            // in itself.
            rider->setActive(false);
            // Both screens start shown, so finding them hidden later is the cut scene's doing.
            for (const char* name : {"GamePlayCanvas", "ControlsCanvas"}) {
                screens.push_back(&engine.createObject(name));
            }
            for (const char* name : {"OpeningCamera", "SecondCamera", "CutSceneCamera"}) {
                cameras.push_back(&drawn(engine.createObject(name, &content->transform()),
                                         Shape::Box, {0.3f, 0.3f, 0.5f}, {0.1f, 0.1f, 0.1f}));
            }
            // Leaves the opening camera on for the first shot. The third camera stays on as well,
            // which gives closed() something to check.
            cameras[1]->setActive(false);

            introObject = &engine.createObject("CutSceneController");
            intro = &introObject->addComponent<CutSceneController>();
            intro->Lower = lower;
            // The fields are filled inside the build step, so the controller starts with its lists
            // complete and in camera order: index 0 is the opening shot, index 1 the second.
            intro->Upper = upper;
            intro->Player = rider;
            for (auto* s : screens) intro->CanvasObjects.push_back(s);
            for (auto* c : cameras) intro->Cameras.push_back(c);
            intro->IsCutscene = skipMode;
            intro->CutSceneParentObj = content;
        });
    }

    bool screensShown() const {
        for (auto* s : screens) {
            if (!s->activeSelf()) return false;
        }
        return true;
    }
    // The third camera is a child of content, but activeSelf reads its own flag. Hiding the parent
    // is therefore not enough; the camera must have been switched off itself.
    bool closed() const {
        return !introObject->activeSelf() && !content->activeSelf() && !cameras[2]->activeSelf() &&
               screensShown();
    }
};

TEST_F(CutSceneTest, PlaysItsShotsThenHandsOverToTheLevel) {
    makeIntro(false);
    // The checks stand on both sides of each change: the camera switch between 1.4 and 1.6 s, the
    // rider between 4.0 and 4.2 s, the closing between 4.2 and 4.5 s.
    driver.advance(1.4, 50);
    EXPECT_FALSE(screensShown());  // hidden from the first frame on
    EXPECT_TRUE(cameras[0]->activeSelf());
    EXPECT_FALSE(cameras[1]->activeSelf());

    driver.advance(0.2, 50);  // 1.6 s
    EXPECT_FALSE(cameras[0]->activeSelf());
    EXPECT_TRUE(cameras[1]->activeSelf());

    driver.advance(2.4, 50);  // 4.0 s
    EXPECT_FALSE(rider->activeSelf());
    driver.advance(0.2, 50);  // 4.2 s
    EXPECT_TRUE(rider->activeSelf());
    EXPECT_TRUE(lower->getBool("Lower"));
    EXPECT_TRUE(upper->getBool("Upper"));
    // The rider appears before the level does; the level objects are switched on only when the
    // scene closes.
    EXPECT_FALSE(levels[1]->activeSelf());
    EXPECT_FALSE(closed());

    driver.advance(0.3, 50);  // 4.5 s
    EXPECT_TRUE(closed());
    EXPECT_TRUE(levels[1]->activeSelf());
}

TEST_F(CutSceneTest, FollowsGameTimeAndHoldsWhileTheGameIsHeld) {
    makeIntro(false);
    // Lets the timeline begin before time is stopped, so that the test holds a running scene and
    // not one that has yet to start.
    driver.frames(1, 50);
    engine.time().setTimeScale(0);
    // Longer than the whole scene of about 4.5 s, so a timeline running on real time would have
    // finished by now.
    driver.advance(6, 50);
    EXPECT_TRUE(cameras[0]->activeSelf());
    EXPECT_FALSE(rider->activeSelf());
    engine.time().setTimeScale(1);
    // The full length is still to be played after the hold, which shows that none of the held time
    // was counted.
    driver.advance(4.6, 50);
    EXPECT_TRUE(closed());
}

TEST_F(CutSceneTest, SkipModeShowsTheLevelAtOnceAndClosesAfterFiveSeconds) {
    makeIntro(true);
    // No frame has been advanced by the test yet, so the level is on as soon as the scene is
    // built.
    EXPECT_TRUE(levels[1]->activeSelf());
    levels[1]->setActive(false);  // so that a second switch-on would show
    driver.advance(4.9, 50);
    EXPECT_FALSE(rider->activeSelf());
    EXPECT_TRUE(introObject->activeSelf());

    // 5.1 s in total, which puts the closing between 4.9 and 5.1 s.
    driver.advance(0.2, 50);
    EXPECT_TRUE(rider->activeSelf());
    EXPECT_TRUE(lower->getBool("Lower"));
    EXPECT_TRUE(closed());
    EXPECT_FALSE(levels[1]->activeSelf());  // closing in skip mode does not switch levels again
}

TEST_F(CutSceneTest, TooFewCamerasAreReportedAndTheSceneStillCloses) {
    makeIntro(false);
    // Leaves index 0 only. The switch to the second camera and the closing of the third both ask
    // for an index that is gone.
    intro->Cameras.resize(1);
    driver.advance(4.6, 50);
    // closed() cannot be used here: it also wants the third camera off, and the controller no
    // longer knows that camera.
    EXPECT_FALSE(introObject->activeSelf());
    EXPECT_TRUE(screensShown());
    // The message gives the index asked for and the number of cameras, so index 1 is already out
    // of range with one camera.
    EXPECT_TRUE(logLines.contains("no camera 1 of 1"));
    EXPECT_TRUE(logLines.contains("no camera 2 of 1"));
}

struct SpeedCase {
    float newSpeed;
    float expectedSpeed;
    // The event's 1 s of scene time divided by the speed in effect: 0.5 s at speed 2, 2 s at speed
    // 0.5, and 1 s where the speed stays 1.
    double eventAfter;  // game seconds until the scene's event at 1 s runs
};

class TimelineSpeedTest : public ::testing::TestWithParam<SpeedCase>, public EngineFixture {};

TEST_P(TimelineSpeedTest, SetsThePlayerSpeedWhenFirstRun) {
    const auto c = GetParam();
    CutScenePlayer* player = nullptr;
    bool eventRan = false;
    engine.build([&] {
        GameObject& go = engine.createObject("Intro");
        player = &go.addComponent<CutScenePlayer>();
        // Must be longer than the event time of 1 s, so that the event lies within the scene.
        player->setDuration(2);
        player->addEvent(1, "SwitchCamera", [&] { eventRan = true; });
        go.addComponent<TimelineSpeed>().newSpeed = c.newSpeed;
    });
    // The speed is applied when the component first runs, so one frame has to pass before it can
    // be read.
    driver.frames(1, 50);
    EXPECT_FLOAT_EQ(player->speed(), c.expectedSpeed);
    // The event must fall between 0.1 s before and 0.1 s after the expected time. At speed 2 it
    // has not run after 0.4 s and has run after 0.6 s; the margin also absorbs the first frame.
    driver.advance(c.eventAfter - 0.1, 50);
    EXPECT_FALSE(eventRan);
    driver.advance(0.2, 50);
    EXPECT_TRUE(eventRan);
}

// A negative speed is refused by the player, which keeps playing at normal speed.
INSTANTIATE_TEST_SUITE_P(Speeds, TimelineSpeedTest,
                         ::testing::Values(SpeedCase{2, 2, 0.5}, SpeedCase{0.5f, 0.5f, 2},
                                           SpeedCase{-1, 1, 1}));

TEST(TimelineSpeedAlone, WithoutACutScenePlayerItOnlySaysSo) {
    EngineFixture world;
    // Declared after the world, so it is destroyed first, while the log it listens to still
    // exists. It has to be there before the frame runs to catch the message.
    MemoryLogSink lines(world.engine.log());
    TimelineSpeed* speed = nullptr;
    world.engine.build(
        [&] { speed = &world.engine.createObject("Intro").addComponent<TimelineSpeed>(); });
    world.driver.frames(1);
    // The reference to the player stays empty, and the frame above has to pass without using it.
    EXPECT_FALSE(speed->pd);
    EXPECT_TRUE(lines.contains("no cut-scene player"));
}

}  // namespace
}  // namespace bc::test
