// The follower: how far it goes for a given speed and step, who drives it, where it stops and
// which way it faces.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/engine_fixture.h"
#include "platform/paths/spline_follower.h"

namespace bc::test {
namespace {

// Stands in for the rider: advances its follower once per physics step.
struct StepDriver : Component {
    // May be empty, so it is tested before each step.
    Ref<SplineFollower> follower;
    void FixedUpdate() override {
        // No step is passed, so the follower has to take it from the engine's time.
        if (follower) follower->advance();
    }
};

class SplineFollowerTest : public ::testing::Test, public EngineFixture {
protected:
    // A straight 10-unit route along +x with an off-centre middle point.
    SplinePath& makePath(std::vector<Vec3> points = {{0, 0, 0}, {4, 0, 0}, {10, 0, 0}},
                         const char* name = "Route") {
        SplinePath* path = nullptr;
        // The lambda has run by the time `build` returns, which is why `path` can be dereferenced
        // below.
        engine.build([&] {
            path = &engine.createObject(name).addComponent<SplinePath>();
            path->setPoints(std::move(points));
        });
        return *path;
    }
    // A null `path` gives a follower with nothing to follow. With `isAiScript` left false the
    // follower stays still until a test calls `advance`.
    SplineFollower& makeFollower(SplinePath* path, float speed, bool isAiScript = false) {
        SplineFollower* follower = nullptr;
        engine.build([&] {
            GameObject& bike = engine.createObject("Bike");
            follower = &bike.addComponent<SplineFollower>();
            follower->followSpeed = speed;
            follower->isAiScript = isAiScript;
            if (path) follower->setPath(Ref<SplinePath>(path));
        });
        return *follower;
    }
    Vec3 where(const SplineFollower& f) const { return f.transform().position(); }

    MemoryLogSink logs{engine.log()};
};

// One row of the stepping table: `steps` calls of `advance(step)` at a constant speed, starting
// from `startDistance`.
struct StepCase {
    const char* name;
    float speed, startDistance, step;
    int steps;
    float expected;  // distance along the route (= x on this straight route)
};

// Uses `WithParamInterface` because the fixture already derives from `::testing::Test`;
// `TestWithParam` would bring in a second copy of that base.
class FollowerSteps : public SplineFollowerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FollowerSteps, EachStepMovesSpeedTimesStep) {
    const StepCase& c = GetParam();
    SplinePath& path = makePath();
    SplineFollower* follower = nullptr;
    // Built by hand and not with `makeFollower`, because `startDistance` is read when the path is
    // assigned and so has to be set before `setPath`.
    engine.build([&] {
        follower = &engine.createObject("Bike").addComponent<SplineFollower>();
        follower->followSpeed = c.speed;
        follower->startDistance = c.startDistance;
        follower->setPath(Ref<SplinePath>(path));
    });
    for (int i = 0; i < c.steps; ++i) follower->advance(c.step);
    // For "long_step" this is 1 + 3 * 0.5 * 3 = 5.5. "past_the_end" asks for 16 units and is held
    // at 10, and "backwards_past_the_start" would reach -2.5 and is held at 0.
    EXPECT_NEAR(follower->distance(), c.expected, 1e-4);
    EXPECT_NEAR(where(*follower).x, c.expected, 2e-3);
    // Progress is the share of the route's length covered, and this route is 10 units long.
    EXPECT_NEAR(follower->progress(), c.expected / 10, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FollowerSteps,
    ::testing::Values(StepCase{"one_step", 10, 0, 0.02f, 1, 0.2f},
                      StepCase{"ten_steps", 5, 0, 0.02f, 10, 1.0f},
                      StepCase{"long_step", 3, 1, 0.5f, 3, 5.5f},
                      StepCase{"exactly_to_the_end", 10, 0, 0.02f, 50, 10.0f},
                      StepCase{"past_the_end", 10, 0, 0.02f, 80, 10.0f},
                      StepCase{"backwards", -3, 5, 0.02f, 10, 4.4f},
                      StepCase{"backwards_past_the_start", -3, 0.5f, 0.1f, 10, 0.0f},
                      StepCase{"standing", 0, 2, 0.02f, 10, 2.0f},
                      StepCase{"start_beyond_the_end", 1, 25, 0.02f, 1, 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplineFollowerTest, AdvanceUsesTheFixedStepInsidePhysics) {
    SplinePath& path = makePath();
    SplineFollower& follower = makeFollower(&path, 2.5f);
    engine.build(
        [&] { engine.createObject("Rider").addComponent<StepDriver>().follower = Ref(follower); });
    driver.advance(1.0);  // 60 frames of 1/60 s: 50 fixed steps of 0.02 s
    // 50 steps * 0.02 s * 2.5 = 2.5. Taking the frame's 1/60 s inside the physics step would give
    // only about 2.08.
    EXPECT_NEAR(follower.distance(), 2.5f, 1e-4);
}

// One second of real time is run for each row, so `expectedAfterOneSecond` is speed 4 times the
// time scale for an AI follower, and 0 for one that its owner drives.
struct DriveCase {
    const char* name;
    bool isAiScript;
    float timeScale;
    float expectedAfterOneSecond;
};

class WhoDrives : public SplineFollowerTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(WhoDrives, OnlyAnAiFollowerMovesItselfAndThenInGameTime) {
    const DriveCase& c = GetParam();
    SplinePath& path = makePath();
    SplineFollower& follower = makeFollower(&path, 4, c.isAiScript);
    engine.time().setTimeScale(c.timeScale);
    // Nothing here calls `advance`, so whatever distance is covered comes from the follower's own
    // update.
    driver.advance(1.0);
    EXPECT_NEAR(follower.distance(), c.expectedAfterOneSecond, 1e-3);
    EXPECT_NEAR(where(follower).x, c.expectedAfterOneSecond, 2e-3);
}

INSTANTIATE_TEST_SUITE_P(Modes, WhoDrives,
                         ::testing::Values(DriveCase{"ai", true, 1, 4},
                                           DriveCase{"ai_half_speed_time", true, 0.5f, 2},
                                           DriveCase{"ai_paused", true, 0, 0},
                                           DriveCase{"owner_driven_left_alone", false, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplineFollowerTest, ADisabledFollowerStaysPutUntilEnabledAgain) {
    SplinePath& path = makePath();
    SplineFollower& ai = makeFollower(&path, 4, true);
    SplineFollower& owned = makeFollower(&path, 4, false);
    ai.setEnabled(false);
    owned.setEnabled(false);
    driver.advance(0.5);
    // A direct call must be ignored too: being disabled stops the owner's steps as well as the
    // follower's own update.
    owned.advance(0.5f);
    EXPECT_EQ(ai.distance(), 0);
    EXPECT_EQ(owned.distance(), 0);

    ai.setEnabled(true);
    owned.setEnabled(true);
    driver.advance(0.5);
    owned.advance(0.5f);
    // 4 * 0.5 s = 2: the half second spent disabled is not made up afterwards.
    EXPECT_NEAR(ai.distance(), 2, 1e-3);
    EXPECT_NEAR(owned.distance(), 2, 1e-6);
}

TEST_F(SplineFollowerTest, StopsExactlyAtTheEndAndSaysSoOnce) {
    SplinePath& path = makePath();
    SplineFollower& follower = makeFollower(&path, 3);
    int ends = 0;
    // Replacing itself inside the call must be safe, even when it reads its own captures
    // afterwards.
    const std::string said = "arrived";
    // The first arrival adds 1 and installs a handler that adds 100, so the total tells which
    // handler ran and how often. `said` is captured by value and therefore lives inside the
    // closure being replaced.
    follower.onEnd = [&, said] {
        follower.onEnd = [&] { ends += 100; };
        if (said == "arrived") ++ends;
    };
    for (int i = 0; i < 20; ++i) follower.advance(0.25f);  // 15 units asked of a 10-unit route
    // Compared exactly, because the follower is set to the path's length and not left at a rounded
    // sum. It gets there on the 14th step of 0.75 units.
    EXPECT_EQ(follower.distance(), path.length());
    EXPECT_TRUE(follower.reachedEnd());
    EXPECT_EQ(follower.progress(), 1);
    EXPECT_NEAR(distance(where(follower), {10, 0, 0}), 0, 1e-4);
    // The six steps spent standing at the end must stay silent; each further call would have added
    // 100.
    EXPECT_EQ(ends, 1);

    // Backing off the end and arriving again is a new arrival.
    follower.followSpeed = -3;
    // Goes back 1.5 units to 8.5, which clears the arrival; the next 3 units pass the end again
    // and call the second handler, giving 101.
    follower.advance(0.5f);
    EXPECT_FALSE(follower.reachedEnd());
    follower.followSpeed = 3;
    follower.advance(1.0f);
    EXPECT_EQ(ends, 101);
}

TEST_F(SplineFollowerTest, ALoopingFollowerWrapsAndCountsEachLap) {
    SplinePath& path = makePath();
    SplineFollower& follower = makeFollower(&path, 4);
    // Looping is set on the follower while the path stays open, so the distance wraps at the
    // path's length of 10.
    follower.loop = true;
    int laps = 0;
    follower.onEnd = [&] { ++laps; };
    follower.advance(2.0f);  // 8
    follower.advance(1.0f);  // 12 -> 2
    EXPECT_NEAR(follower.distance(), 2, 1e-4);
    // A looping follower passes the end without ever resting there, so it does not count as having
    // reached it.
    EXPECT_FALSE(follower.reachedEnd());
    EXPECT_EQ(laps, 1);
    follower.advance(7.0f);  // 30 -> 0, several laps in one step: told once per step
    EXPECT_NEAR(follower.distance(), 0, 1e-3);
    EXPECT_EQ(laps, 2);
}

TEST_F(SplineFollowerTest, FacesAlongTheRouteWithYUp) {
    // The route climbs and turns, so the follower has to pitch as well as yaw; a flat route could
    // not show an unwanted roll.
    SplinePath& path = makePath({{0, 0, 0}, {10, 0, 0}, {15, 2, 8}, {5, 0, 20}});
    SplineFollower& follower = makeFollower(&path, 1);
    for (float d = 0; d <= path.length(); d += path.length() / 7) {
        follower.setDistance(d);
        const Transform& t = follower.transform();
        EXPECT_NEAR(distance(t.forward(), path.tangentAt(d)), 0, 1e-4) << d;
        // A level right axis rules out roll, and the check on `up` below rules out being level but
        // upside down.
        EXPECT_NEAR(t.right().y, 0, 1e-4) << d;  // no roll
        EXPECT_GT(t.up().y, 0) << d;
        EXPECT_NEAR(distance(t.position(), path.positionAt(d)), 0, 1e-5) << d;
    }
}

TEST_F(SplineFollowerTest, ReassigningTheSamePathKeepsThePlaceAnotherStartsOver) {
    SplinePath& route = makePath();
    SplinePath& other = makePath({{0, 0, 5}, {10, 0, 5}}, "Other");
    SplineFollower& follower = makeFollower(&route, 2);
    // Set after the path was assigned, so it has no effect yet: the advance goes from 0 to 4, not
    // from 1 to 5.
    follower.startDistance = 1;
    follower.advance(2.0f);
    follower.setPath(Ref(route));  // what a re-activated rider does
    EXPECT_NEAR(follower.distance(), 4, 1e-5);

    // A different path starts again at `startDistance`, which is 1 by now and puts the follower at
    // x = 1 on the line z = 5.
    follower.setPath(Ref(other));
    EXPECT_EQ(follower.path(), &other);
    EXPECT_NEAR(follower.distance(), 1, 1e-5);
    EXPECT_NEAR(distance(where(follower), {1, 0, 5}), 0, 1e-3);

    // Dropping the path leaves the object where it stood.
    follower.setPath(nullptr);
    EXPECT_FALSE(follower.hasPath());
    follower.advance(1.0f);  // nothing to follow: no move, no crash
    EXPECT_NEAR(distance(where(follower), {1, 0, 5}), 0, 1e-3);
}

TEST_F(SplineFollowerTest, ADestroyedPathLeavesTheFollowerWithout) {
    SplinePath& path = makePath();
    // An AI follower, so its own update keeps running in the frames after the path is destroyed
    // and must notice that the path is gone.
    SplineFollower& follower = makeFollower(&path, 2, true);
    driver.frames(3);
    engine.destroy(path.gameObject());
    driver.frames(3);
    EXPECT_FALSE(follower.hasPath());
    // The owner's way of moving it has to cope with the missing path too.
    follower.advance(1.0f);
    EXPECT_EQ(follower.progress(), 0);
}

TEST_F(SplineFollowerTest, DegeneratePathsDoNotMoveTheFollowerAndLogOneLine) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
    };
    for (const Case& c : {Case{"NoPoints", {}}, Case{"OnePoint", {{2, 0, 2}}}}) {
        // Both cases share one log, and the first path and follower stay alive during the second,
        // so the count below also shows that they stay quiet.
        logs.clear();
        SplinePath& path = makePath(c.points, c.name);
        SplineFollower& follower = makeFollower(&path, 5, true);
        // A place on neither path, so any attempt to put the follower on its route would show.
        follower.transform().setPosition({-1, -1, -1});
        // The follower's own update, a direct step and a direct placement are each tried, and none
        // may move it.
        driver.advance(0.5);
        follower.advance(0.5f);
        follower.setDistance(3);
        EXPECT_EQ(where(follower), (Vec3{-1, -1, -1})) << c.name;
        EXPECT_EQ(follower.distance(), 0) << c.name;
        EXPECT_EQ(follower.progress(), 0) << c.name;
        // Distance and length are both 0 here, so comparing them alone would wrongly report an
        // arrival.
        EXPECT_FALSE(follower.reachedEnd()) << c.name;
        EXPECT_EQ(logs.lines().size(), 1u) << c.name;
        EXPECT_TRUE(logs.contains(c.name)) << c.name;
    }
}

TEST_F(SplineFollowerTest, ANonNumberSpeedIsReportedOnceAndChangesNothing) {
    SplinePath& path = makePath();
    SplineFollower& follower = makeFollower(&path, 2, true);
    driver.advance(0.5);
    const float before = follower.distance();
    follower.followSpeed = NAN;
    // Many frames run with the bad speed, yet they add a single log line and leave the distance
    // untouched.
    driver.advance(0.5);
    EXPECT_EQ(follower.distance(), before);
    EXPECT_EQ(logs.count("is not a number"), 1);

    follower.followSpeed = 2;
    driver.advance(0.5);
    // Recovers as soon as the speed is a number again: 2 * 0.5 s = 1 unit further, with nothing
    // left over from the bad stretch.
    EXPECT_NEAR(follower.distance(), before + 1, 1e-3);
    // An infinite distance is refused with the same wording and not clamped to the end, which
    // brings the count to two.
    follower.setDistance(INFINITY);
    EXPECT_NEAR(follower.distance(), before + 1, 1e-3);
    EXPECT_EQ(logs.count("is not a number"), 2);
}

}  // namespace
}  // namespace bc::test
