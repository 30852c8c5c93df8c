// Hold-to-ride, the speed rules, the trail, the animations and wheel spin, the captions of the
// gameplay screen and the route hand-over.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/scenes.h"
#include "run/rider_world_fixture.h"

namespace bc::test {
namespace {

// Rides a bike along a straight route one physics step at a time and checks what each step
// changes. A press goes from the input through the control area to the registered player
// controller, and its effects are read from the follower, trail, animators and wheels. Riding
// needs both a press (isMoving) and the game's leave (startMoving), so SetUp grants the leave and
// single tests take it away. The tuning rates are per second, which is why tests divide by kStep
// to give the share of the speed gained or lost in one step.
class RiderMotionTest : public RiderWorldFixture, public ::testing::Test {
protected:
    void SetUp() override {
        player->startMoving = true;  // the gameplay screen is up
    }
};

// The expected speed is maxSpeed (10) times the share, capped at maxSpeed. A share of 0.5 gives 5
// on every step, where an accumulating rule would climb to 10, and a share of 3 still gives 10 and
// not 30.
TEST_F(RiderMotionTest, HoldingSetsTheSpeedFromZeroEachStep) {
    struct Case {
        float increaseShare;  // playerSpeedIncreaseTime × step
        float expected;
    };
    for (const Case& c : {Case{0.5f, 5}, Case{1, 10}, Case{3, 10}, Case{0.25f, 2.5f}}) {
        SCOPED_TRACE(c.increaseShare);
        tuning->playerSpeedIncreaseTime = c.increaseShare / kStep;
        hold();
        // The first step after the press is left unmeasured, so the loop compares distances only
        // between steps at the settled speed.
        steps(1);
        for (int i = 0; i < 3; ++i) {
            const float before = follower->distance();
            steps(1);
            EXPECT_NEAR(follower->followSpeed, c.expected, 1e-4f) << "constant, not accumulated";
            EXPECT_NEAR(follower->distance() - before, c.expected * kStep, 1e-3f);
        }
        EXPECT_TRUE(player->isMoving);
        release();
        // The rate 1 / 0.02 = 50 takes the whole speed in one step. The assertion below then
        // ensures that the next case starts from a standing bike.
        tuning->playerSpeedDecreaseTime = 1 / kStep;  // stop at once between cases
        steps(1);
        ASSERT_FALSE(player->isMoving);
    }
}

TEST_F(RiderMotionTest, ReleasingCoastsDownAndStopsBelowTwo) {
    hold();
    // The fixture's increase rate gives full speed in one step, so three steps are ample to reach
    // maxSpeed.
    steps(3);
    ASSERT_FLOAT_EQ(follower->followSpeed, 10);
    release();
    // Half of the speed goes each step (decrease share 0.5): 5, 2.5, 1.25.
    const float expected[] = {5, 2.5f, 1.25f};
    const bool stillMoving[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        steps(1);
        EXPECT_NEAR(follower->followSpeed, expected[i], 1e-4f) << "step " << i;
        EXPECT_EQ(player->isMoving, stillMoving[i]) << "step " << i;
    }
    const float stoppedAt = follower->distance();
    // The last coasting step left a speed of 1.25, so this shows that distance stops growing even
    // though the speed had not reached zero.
    steps(5);
    EXPECT_FLOAT_EQ(follower->distance(), stoppedAt) << "a stopped bike does not creep on";
}

TEST_F(RiderMotionTest, TrailShowsFromFiveUpToButNotAtTopSpeed) {
    tuning->playerSpeedDecreaseTime = 0;  // the speed stays where it is put
    struct Case {
        float speed;
        bool emitting;
    };
    // The values sit on both edges of the range: 5 is included, while maxSpeed itself (10) is not.
    for (const Case& c : {Case{0, false}, Case{4.99f, false}, Case{5, true}, Case{9.99f, true},
                          Case{10, false}, Case{12, false}}) {
        follower->followSpeed = c.speed;
        // Starting from the opposite value means the step itself has to write the flag, in both
        // directions.
        trail->emitting = !c.emitting;
        steps(1);
        EXPECT_EQ(trail->emitting, c.emitting) << "speed " << c.speed;
    }
}

TEST_F(RiderMotionTest, RidingNeedsTheGameToLetTheRiderMove) {
    player->startMoving = false;  // a parcel offer is open
    hold();
    steps(3);
    EXPECT_TRUE(player->isMoving) << "the finger is down";
    EXPECT_FLOAT_EQ(follower->distance(), 0) << "but the bike waits";
    EXPECT_FALSE(body->getBool("moving"));

    // The finger is still down, so giving leave is enough to set off without a new press.
    player->startMoving = true;
    steps(2);
    EXPECT_GT(follower->distance(), 0);
}

TEST_F(RiderMotionTest, AnimationAndWheelsFollowRiding) {
    const Quat frontAtRest = wheels->frontTire->transform().localRotation();
    hold();
    steps(2);
    EXPECT_TRUE(body->getBool("moving"));
    EXPECT_FLOAT_EQ(body->getFloat("speed"), 1);
    EXPECT_TRUE(bike->getBool("Trigger"));
    // One 10 degree turn about the wheel's own X axis per step.
    const Quat twoTurns = frontAtRest * Quat::euler(10, 0, 0) * Quat::euler(10, 0, 0);
    EXPECT_NEAR(angle(wheels->frontTire->transform().localRotation(), twoTurns), 0, 0.01f);
    EXPECT_NEAR(angle(wheels->backTire->transform().localRotation(), twoTurns), 0, 0.01f);

    // A full decrease share brings the bike to a stand in one step, so the rotation read after it
    // must survive three more steps unchanged.
    tuning->playerSpeedDecreaseTime = 1 / kStep;
    release();
    steps(1);
    const Quat stopped = wheels->frontTire->transform().localRotation();
    steps(3);
    EXPECT_FALSE(body->getBool("moving"));
    EXPECT_FLOAT_EQ(body->getFloat("speed"), 0);
    EXPECT_FALSE(bike->getBool("Trigger"));
    EXPECT_EQ(wheels->frontTire->transform().localRotation(), stopped) << "wheels rest";
}

TEST_F(RiderMotionTest, RouteIsHandedOverOnTheFirstStepWithoutMoving) {
    SplinePath* second = nullptr;
    engine.build([&] {
        second = &engine.createObject("SecondRoute").addComponent<SplinePath>();
        second->setPoints({{5, 0.5f, 0}, {5, 0.5f, 100}});
    });
    // A follower that lost its path, as a level that hands the rider its route finds it.
    follower->setPath({});
    player->myPathScript = second;
    hold();
    // This step only gives the follower its path; riding along it begins with the next one.
    steps(1);
    EXPECT_EQ(follower->path(), second);
    EXPECT_FLOAT_EQ(follower->distance(), 0) << "the hand-over step does not move";
    steps(1);
    EXPECT_GT(follower->distance(), 0);
}

TEST_F(RiderMotionTest, ActivationAssignsTheRouteAndKeepsThePlaceOnIt) {
    hold();
    steps(5);
    const float at = follower->distance();
    rider->setActive(false);
    rider->setActive(true);
    EXPECT_EQ(follower->path(), route);
    // No step runs between the two readings, so a difference could only come from switching the
    // rider off and on.
    EXPECT_FLOAT_EQ(follower->distance(), at);
}

TEST_F(RiderMotionTest, APressOnTheScreenReachesTheArea) {
    hold();
    // The press only waits in the input until a frame delivers it to the area under the pointer.
    driver.frames(1, kStepFps);
    EXPECT_TRUE(area->isInput);
    release();
    driver.frames(1, kStepFps);
    EXPECT_FALSE(area->isInput);
}

// No release is sent here. Deactivating the area must itself end the press, and the flags are
// checked before another frame runs.
TEST_F(RiderMotionTest, HidingTheAreaLetsGoOfTheBike) {
    hold();
    steps(2);
    area->gameObject().setActive(false);
    EXPECT_FALSE(area->isInput);
    EXPECT_FALSE(player->isMoving);
    const float at = follower->distance();
    steps(2);
    EXPECT_FLOAT_EQ(follower->distance(), at);
}

TEST_F(RiderMotionTest, ShowingTheAreaCaptionsTheLevelAndLetsTheRiderMove) {
    struct Case {
        int index, multiplier;
        const char* caption;
    };
    profile->SetCash(1234);
    // An ordinary caption shows index + multiplier + 1, so 4 and 10 give "Level 15". Index 3 would
    // be "Level 4" by that sum but is captioned as a bonus level.
    for (const Case& c : {Case{3, 0, "Bonus Level"}, Case{7, 20, "Bonus Level"},
                          Case{4, 10, "Level 15"}, Case{0, 0, "Level 1"}}) {
        setCounters(c.index, c.multiplier);
        // The captions are written when the area becomes active, so it has to be hidden first.
        // Clearing startMoving as well proves that showing the area sets it.
        area->gameObject().setActive(false);
        player->startMoving = false;
        area->gameObject().setActive(true);
        EXPECT_EQ(levelLabel->text, c.caption) << c.index << " + " << c.multiplier;
        EXPECT_EQ(cashLabel->text, "1,234");
        EXPECT_TRUE(player->startMoving);
    }
}

TEST_F(RiderMotionTest, RestartLoadsTheFirstSceneOfTheBuild) {
    // Registration order decides which scene is first, so a second scene is registered to show
    // that Restart does not simply take the latest.
    engine.scenes().registerScene("Splash", [](Engine& e) { e.createObject("SplashRoot"); });
    engine.scenes().registerScene("MainMenu", [](Engine& e) { e.createObject("MenuRoot"); });
    area->Restart();
    driver.frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Splash");
    EXPECT_NE(engine.find("SplashRoot"), nullptr);
}

TEST_F(RiderMotionTest, WithoutARegisteredRiderTheAreaWaitsAndSaysSoOnce) {
    // The area finds the rider through the registry, so clearing this reference cuts the link
    // while the rider stays in the scene. Three steps with one log line show that the message is
    // not repeated per step.
    registry->playerController.reset();
    hold();
    steps(3);
    EXPECT_EQ(logLines.count("no rider registered"), 1);
    EXPECT_FLOAT_EQ(follower->distance(), 0);
}

}  // namespace
}  // namespace bc::test
