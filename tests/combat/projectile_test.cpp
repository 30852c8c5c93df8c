// The arc flight: it lasts the distance divided by 10 seconds, ends on the target, and bends by
// `direction`: none for 0, to opposite sides for 1 and -1, by 3.75 at both ends and 0 halfway.

#include <gtest/gtest.h>

#include "combat/projectile.h"
#include "combat_world.h"

namespace bc::test {
namespace {

class ProjectileTest : public ::testing::Test, public CombatWorld {};

TEST_F(ProjectileTest, TheArcBendsToTheSideItsDirectionGivesAndEndsOnTheTarget) {
    const struct {
        int direction;
        // Sideways offset expected at the end of the flight; its sign is opposite to that of the
        // direction.
        float endOffset;
    } cases[] = {{0, 0}, {1, -3.75f}, {-1, 3.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        GameObject& start = engine.createObject("Start");
        GameObject& target = engine.createObject("Target");
        target.transform().setPosition({0, 0, 20});
        Projectile& flight = engine.createObject("Shell").addComponent<Projectile>();
        flight.Dump(target, c.direction, start);
        EXPECT_FLOAT_EQ(flight.distance, 20);
        // `stepSize` is progress per second, 10 / 20 = 0.5, so the flight takes 2 s.
        EXPECT_FLOAT_EQ(flight.stepSize, 0.5f);

        run(1.0);  // halfway: on the straight line
        // An error of 0.011 in progress is 0.22 in depth over a distance of 20, which the 0.25
        // allowed for z covers.
        EXPECT_NEAR(flight.progress, 0.5f, 0.011f);
        EXPECT_NEAR(flight.transform().position().x, 0, 0.01f);
        EXPECT_NEAR(flight.transform().position().z, 10, 0.25f);

        run(1.1);  // over after 2 s
        EXPECT_FLOAT_EQ(flight.progress, 1);
        EXPECT_NEAR(flight.transform().position().x, c.endOffset, 1e-4f);
        EXPECT_FLOAT_EQ(flight.transform().position().z, 20);
        engine.destroy(flight.gameObject());
        engine.destroy(start);
        engine.destroy(target);
        // A frame runs so that this round's objects are gone before the next round creates others
        // with the same names.
        driver.frames(1, 60);
    }
}

TEST_F(ProjectileTest, TheFlightFollowsAMovingTargetAndStopsWhenItIsGone) {
    GameObject& start = engine.createObject("Start");
    GameObject& target = engine.createObject("Target");
    target.transform().setPosition({0, 0, 10});
    Projectile& flight = engine.createObject("Shell").addComponent<Projectile>();
    flight.Dump(target, 0, start);
    run(0.5);
    // Halfway through the 1 s flight the target rises by 4; ending at height 4 shows that the
    // target's position is read anew during the flight.
    target.transform().setPosition({0, 4, 10});
    run(0.6);
    EXPECT_NEAR(flight.transform().position().y, 4, 1e-4f);
    const Vec3 landed = flight.transform().position();
    engine.destroy(target);
    run(0.2);
    EXPECT_EQ(flight.transform().position(), landed);
}

TEST_F(ProjectileTest, ATargetAtTheStartEndsTheFlightAtOnce) {
    GameObject& start = engine.createObject("Start");
    Projectile& flight = engine.createObject("Shell").addComponent<Projectile>();
    // Start and target are the same object, so the distance is 0 and 10 / 0 gives no usable step.
    // The flight must still finish, at a finite position.
    flight.Dump(start, 0, start);
    run(0.05);
    EXPECT_FLOAT_EQ(flight.progress, 1);
    EXPECT_TRUE(std::isfinite(flight.transform().position().x));
}

}  // namespace
}  // namespace bc::test
