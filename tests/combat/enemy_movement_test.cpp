// The enemy movers: nothing before `EnemyFollowStart` or without a player, the depth bands of
// station keeping, the boss's retreat speeds, the spiral's circling and its shared stop, and the
// waypoint track run once (an empty track falls back to station keeping). Enemy guns aim only
// while the level is played.

#include <gtest/gtest.h>

#include "combat/flying_shooter.h"
#include "combat/gun_look.h"
#include "combat/move_forward.h"
#include "combat_world.h"

namespace bc::test {
namespace {

// Places movers behind a player on the depth axis and measures how far they travel per frame of
// 1/60 s, so a speed of 10 shows as a step of about 0.167. The distance to the player selects the
// behaviour, which is why tests set the gap exactly before they measure. Circling depends on a
// static flag shared by all movers, so one mover can stop the others. The last two tests cover a
// gun's aim and the timer between attacks.
class EnemyMovementTest : public ::testing::Test, public CombatWorld {
protected:
    static constexpr float kNormal = 10, kFaster = 20;

    EnemyMovementTest() { makeLevel(10); }

    // A mover `gap` units behind the player along the depth axis.
    MoveForward& mover(PlayerBehaviour behaviour, float gap, bool started = true) {
        GameObject& enemy = engine.createObject("Enemy");
        enemy.transform().setPosition({0, 0, -gap});
        MoveForward& m = enemy.addComponent<MoveForward>();
        m.Behaviour = behaviour;
        m.EnemyFollowSpeed_Normal = kNormal;
        m.EnemyFollowSpeed_Faster = kFaster;
        m.EnemyFollowStart = started;
        return m;
    }

    // Depth moved in one frame of 1/60 s.
    float oneFrame(MoveForward& m) {
        const float before = m.transform().position().z;
        driver.frames(1, 60);
        return m.transform().position().z - before;
    }
};

TEST_F(EnemyMovementTest, DepthFollowersKeepStationByBand) {
    player();
    // A gap of 900 to 949 closes at normal speed and one above 950 at the faster speed. Below 900,
    // and at exactly 950, the mover stands still.
    const struct {
        float gap;
        float speed;
    } cases[] = {{899, 0}, {900, kNormal}, {949, kNormal}, {950, 0}, {951, kFaster}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        MoveForward& m = mover(PlayerBehaviour::SmartFollow, c.gap);
        driver.frames(1, 60);  // started
        // The start-up frame may already have moved it, and a gap of 899 against 900 decides the
        // result, so the position is set again.
        m.transform().setPosition({0, 0, -c.gap});
        // Floats near 960 lie about 0.00006 apart, so a much tighter tolerance would fail on
        // rounding alone.
        EXPECT_NEAR(oneFrame(m), c.speed / 60, 1e-4f);
        engine.destroy(m.gameObject());
    }
}

TEST_F(EnemyMovementTest, TheBossBacksAwayAtFortyOrEightyUnitsASecond) {
    player();
    // Negative speeds lead away from the player: 930 gives -40 / 60, about -0.667 a frame, and 960
    // twice that. At 919 and at exactly 950 the boss holds still.
    const struct {
        float gap;
        float speed;
    } cases[] = {{900, 0}, {919, 0}, {930, -40}, {950, 0}, {960, -80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        MoveForward& m = mover(PlayerBehaviour::BossFollow, c.gap);
        driver.frames(1, 60);
        m.transform().setPosition({0, 0, -c.gap});
        EXPECT_NEAR(oneFrame(m), c.speed / 60, 1e-3f);
        engine.destroy(m.gameObject());
    }
}

TEST_F(EnemyMovementTest, NothingMovesBeforeTheStartOrWithoutAPlayer) {
    MoveForward& waiting = mover(PlayerBehaviour::SmartFollow, 960, false);
    // This one has started and lacks only a player, while the other has a player later on but
    // never starts.
    MoveForward& alone = mover(PlayerBehaviour::BossFollow, 960);
    driver.frames(5, 60);
    EXPECT_FLOAT_EQ(waiting.transform().position().z, -960);
    EXPECT_FLOAT_EQ(alone.transform().position().z, -960);
    player();
    driver.frames(1, 60);
    EXPECT_FLOAT_EQ(waiting.transform().position().z, -960);
    // The player was created after five frames without one, so a mover keeps looking instead of
    // giving up at its start.
    EXPECT_LT(alone.transform().position().z, -960);
}

TEST_F(EnemyMovementTest, SpiralMoversCircleTheirPivotOppositeWaysAndStopForAllWithin870) {
    player();
    GameObject& pivot = engine.createObject("Pivot");
    // The pivot hangs 10 units above the movers, so a turn of 0.5 degrees shifts each sideways by
    // about 0.087. The gap of 885 is outside the 870 limit, so circling goes on.
    pivot.transform().setPosition({0, 10, -885});
    MoveForward& spiral = mover(PlayerBehaviour::SpiralMove, 885);
    MoveForward& reverse = mover(PlayerBehaviour::SpiralMoveReverse, 885);
    spiral.target = pivot;
    reverse.target = pivot;
    driver.frames(1, 60);
    EXPECT_TRUE(MoveForward::StopRotate);
    // Both start below the pivot; one turn of 0.5 degrees about forward or backward moves them
    // to opposite sides.
    EXPECT_LT(spiral.transform().position().x * reverse.transform().position().x, 0);

    MoveForward& close = mover(PlayerBehaviour::SpiralMove, 860);
    close.target = pivot;
    EXPECT_TRUE(MoveForward::StopRotate) << "a new mover allows circling";
    // At 860 the new mover is inside the limit and clears the shared flag, which also halts the
    // two that are still at about 885.
    driver.frames(1, 60);
    EXPECT_FALSE(MoveForward::StopRotate);
    const float x = spiral.transform().position().x;
    driver.frames(1, 60);
    EXPECT_FLOAT_EQ(spiral.transform().position().x, x) << "no more circling";
}

TEST_F(EnemyMovementTest, AWaypointMoverRunsItsTrackOnceThenKeepsStation) {
    GameObject& p = player();
    MoveForward& m = mover(PlayerBehaviour::WaypointFollow, 960);
    // At this speed 0.1 s covers 6 of the 10 units to the first point, which is reached after
    // about 0.17 s. The second leg of 5 units needs about 0.08 s more.
    m.WaypointMoveSped = 60;
    for (Vec3 at : {Vec3{10, 0, -960}, Vec3{10, 5, -960}}) {
        GameObject& point = engine.createObject("Waypoint");
        point.transform().setPosition(at);
        m.Waypoint.emplace_back(point);
    }
    run(0.1);
    EXPECT_EQ(m.waypointIndex(), 0);
    EXPECT_NEAR(m.transform().position().x, 6, 0.2f) << "60 units a second, straight";
    EXPECT_FLOAT_EQ(m.transform().position().z, -960) << "no depth step while on the track";
    run(0.3);
    EXPECT_EQ(m.waypointIndex(), 1);
    run(0.2);
    EXPECT_TRUE(m.Smooth_Follow);
    const float z = m.transform().position().z;
    // The gap is still 960, in the faster band, so the mover now closes in along the depth axis.
    run(0.5);
    EXPECT_GT(m.transform().position().z, z) << "station keeping after the track";
    (void)p;
}

TEST_F(EnemyMovementTest, AWaypointMoverWithAnEmptyTrackLogsOnceAndKeepsStation) {
    player();
    MoveForward& m = mover(PlayerBehaviour::WaypointFollow, 960);
    run(0.5);
    // Half a second is about 30 frames, so a message repeated each frame would show up here.
    EXPECT_EQ(logLines.count("waypoint 0 of 0 is missing"), 1);
    EXPECT_TRUE(m.Smooth_Follow);
    EXPECT_GT(m.transform().position().z, -960);
}

TEST_F(EnemyMovementTest, EnemyGunsAimAtThePlayerOnlyWhileTheLevelIsPlayed) {
    GameObject& p = player({0, 0, 100});
    GunLook& gun = engine.createObject("EnemyGun").addComponent<GunLook>();
    driver.frames(1, 60);
    EXPECT_NEAR(gun.transform().forward().z, 1, 1e-4f);
    flow->currentGameState = GameState::GameEnd;
    // A gun that still followed the player would now face along x, with a forward z near 0, so the
    // unchanged 1 proves that it was held.
    p.transform().setPosition({100, 0, 0});
    driver.frames(1, 60);
    EXPECT_NEAR(gun.transform().forward().z, 1, 1e-4f) << "held after the level has ended";
}

TEST_F(EnemyMovementTest, TheAttackCadenceHoldsForTimeBetweenAttacksThenIsReadyAgain) {
    FlyingShooter& shooter = engine.createObject("Enemy").addComponent<FlyingShooter>();
    shooter.timeBetweenAttacks = 0.5f;
    driver.frames(1, 60);
    EXPECT_TRUE(shooter.attackHeld());
    EXPECT_TRUE(shooter.isInvoking("ResetAttack"));
    shooter.ResetAttack();
    EXPECT_FALSE(shooter.attackHeld());
    // Calling ResetAttack by hand leaves the first timer pending. Without the cancel it could
    // release the new hold early and spoil the timing below.
    shooter.cancelInvoke();
    driver.frames(1, 60);
    ASSERT_TRUE(shooter.attackHeld()) << "held again by the next frame";
    // 0.45 s is just short of the 0.5 s hold; the next 0.1 s takes it past the release.
    run(0.45);
    EXPECT_TRUE(shooter.attackHeld());
    run(0.1);
    EXPECT_TRUE(shooter.isInvoking("ResetAttack")) << "released after 0.5 s and held anew";
}

}  // namespace
}  // namespace bc::test
