// Bodies on their own: gravity, drag, the ground plane, explosions, bad input and removal.

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"

namespace bc::test {
namespace {

using ::testing::FloatNear;

// Exercises one body at a time, comparing its motion with values worked out by hand from the fixed
// step of 0.02 s. The fixture makes bodies without gravity and keeps the ground at -1000, so a
// test that needs either one sets it up itself. Blasts and setters are checked directly after the
// call, while falling, sliding and removal need steps. Looping tests that place bodies anew
// destroy the old one and step before the next case.
class RigidbodyTest : public ::testing::Test, public PhysicsFixture {
protected:
    Rigidbody& bodyOf(GameObject& go) { return *go.getComponent<Rigidbody>(); }
};

TEST_F(RigidbodyTest, ExplosionIsAnInstantVelocityChange) {
    struct Case {
        const char* what;
        Vec3 at;  // the body, the blast being at the origin
        float radius;
        float upwards;
        Vec3 expected;
    };
    const float h = std::sqrt(0.5f);
    // The speed gained is force × (1 - distance / radius), directed away from the blast. With
    // force 10 and radius 10, distance 5 gives 5 and distance 1 gives 9; at 10 or more nothing is
    // left. A body exactly on the blast has no direction of its own and goes straight up at full
    // force.
    const Case cases[] = {
        {"half way out", {5, 0, 0}, 10, 0, {5, 0, 0}},
        {"close in", {0, 0, -1}, 10, 0, {0, 0, -9}},
        {"at the rim", {0, 10, 0}, 10, 0, {0, 0, 0}},
        {"beyond the rim", {11, 0, 0}, 10, 0, {0, 0, 0}},
        {"no radius: no falloff", {30, 0, 0}, 0, 0, {10, 0, 0}},
        // The centre is taken 5 lower for the direction only: thrown up at 45 degrees, with
        // the falloff of the true distance.
        {"upwards modifier", {5, 0, 0}, 10, 5, {5 * h, 5 * h, 0}},
        {"on the blast", {0, 0, 0}, 10, 0, {0, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& crate = sphere("crate", c.at, 0.5f, false, BodyKind::Dynamic);
        bodyOf(crate).addExplosionForce(10, {0, 0, 0}, c.radius, c.upwards);
        // Read before any step, because the blast must change the velocity within the call.
        const Vec3 v = bodyOf(crate).velocity();
        EXPECT_THAT(v.x, FloatNear(c.expected.x, 1e-4f));
        EXPECT_THAT(v.y, FloatNear(c.expected.y, 1e-4f));
        EXPECT_THAT(v.z, FloatNear(c.expected.z, 1e-4f));
        engine.destroy(crate);
        step();
    }
}

TEST_F(RigidbodyTest, ExplosionMovesTheBodyFromTheNextStepAndSparesKinematicOnes) {
    GameObject& crate = sphere("crate", {2, 0, 0}, 0.5f, false, BodyKind::Dynamic);
    GameObject& car = sphere("car", {-2, 0, 0}, 0.5f, false, BodyKind::Kinematic);
    // Both are 2 m out in a radius of 4, so the dynamic one gains 20 × (1 - 2/4) = 10 m/s.
    for (GameObject* go : {&crate, &car}) bodyOf(*go).addExplosionForce(20, {0, 0, 0}, 4);
    EXPECT_EQ(bodyOf(car).velocity(), Vec3{});
    step();
    // One step at the full new speed: 10 × 0.02 = 0.2 further out.
    EXPECT_THAT(crate.transform().position().x, FloatNear(2 + 10 * 0.02f, 1e-5f));
    EXPECT_EQ(car.transform().position(), (Vec3{-2, 0, 0}));
}

TEST_F(RigidbodyTest, FallsUnderGravityAndDrag) {
    struct Case {
        float drag;
        float expectedDrop;  // after one second
    };
    // Each step adds g·dt to the speed, then moves: after n steps the drop is
    // g·dt²·n(n+1)/2 without drag. With drag 5 the speed keeps 90% of itself each step and
    // tends to 1.77 m/s.
    const Case cases[] = {{0, 9.81f * 0.0004f * 1275}, {5, 1.4496f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(str("drag ", c.drag));
        GameObject& crate = sphere("crate", {0, 0, 0}, 0.5f, false, BodyKind::Dynamic);
        // Helper-made bodies have gravity off, so without this the crate would hang still.
        bodyOf(crate).useGravity = true;
        bodyOf(crate).setDrag(c.drag);
        step(50);
        EXPECT_THAT(-crate.transform().position().y, FloatNear(c.expectedDrop, 0.01f));
        engine.destroy(crate);
        step();
    }
}

TEST_F(RigidbodyTest, FallingBodyComesToRestOnTheGround) {
    struct Case {
        const char* what;
        float ground;
        Vec3 scale;
        bool withCollider;
        float restingY;
    };
    // The resting height is the ground plus half the scaled height: with scale 3, 0 + 3 / 2 = 1.5,
    // and with the ground at -4, -4 + 0.5 = -3.5. Without a collider there is no half height to
    // add.
    const Case cases[] = {
        {"box on the default ground", 0, {1, 1, 1}, true, 0.5f},
        {"scaled box", 0, {1, 3, 1}, true, 1.5f},
        {"raised ground", 2, {1, 1, 1}, true, 2.5f},
        {"sunken ground", -4, {1, 1, 1}, true, -3.5f},
        {"no collider: rests on its pivot", 0, {1, 1, 1}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.setGroundHeight(c.ground);
        GameObject* crate = nullptr;
        // Built by hand because box() always adds a collider and switches gravity off.
        engine.build([&] {
            crate = &engine.createObject("crate");
            crate->transform().setPosition({0, 8, 0});
            crate->transform().setLocalScale(c.scale);
            if (c.withCollider) crate->addComponent<BoxCollider>();
            crate->addComponent<Rigidbody>();
        });
        // Three seconds; the longest fall, 11.5 m to the sunken ground, takes about 1.5 s.
        step(150);
        EXPECT_THAT(crate->transform().position().y, FloatNear(c.restingY, 0.005f));
        // Exactly zero, so a resting body may not keep the speed that gravity adds each step.
        EXPECT_EQ(bodyOf(*crate).velocity().y, 0);
        engine.destroy(*crate);
        step();
    }
}

TEST_F(RigidbodyTest, GroundFrictionStopsASlidingBody) {
    struct Case {
        float friction;
        float stopsAfter;  // seconds; 0 for never
    };
    // 5 m/s lost at friction × 9.81 m/s²: 0.85 s at 0.6.
    for (const Case c : {Case{0.6f, 0.85f}, Case{0, 0}}) {
        SCOPED_TRACE(str("friction ", c.friction));
        world.setGroundHeight(0);
        world.setGroundFriction(c.friction);
        // The underside starts on the ground, so friction acts from the beginning with no fall
        // first.
        GameObject& crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, false, BodyKind::Dynamic);
        bodyOf(crate).useGravity = true;
        bodyOf(crate).setVelocity({5, 0, 0});
        step(60);  // 1.2 s
        if (c.stopsAfter > 0) {
            // Friction has to stop at zero in the last step; taking off a full step's worth would
            // leave a small speed backwards.
            EXPECT_EQ(bodyOf(crate).velocity().x, 0);
            // Uniform braking covers half of speed × time: 5 × 0.85 / 2 = 2.125 m.
            EXPECT_THAT(crate.transform().position().x, FloatNear(5 * c.stopsAfter / 2, 0.1f));
        } else {
            // Without friction the speed must be untouched, so it is compared exactly.
            EXPECT_EQ(bodyOf(crate).velocity().x, 5);
        }
        EXPECT_THAT(crate.transform().position().y, FloatNear(0.5f, 0.005f));
        engine.destroy(crate);
        step();
    }
}

TEST_F(RigidbodyTest, BadValuesAreRefusedAndChangeNothing) {
    MemoryLogSink sink(engine.log());
    GameObject& crate = sphere("crate", {0, 0, 0}, 0.5f, false, BodyKind::Dynamic);
    Rigidbody& body = bodyOf(crate);
    // Valid values go in first, so that a refused call has something to overwrite if it stores its
    // argument or resets to a default.
    body.setVelocity({1, 2, 3});
    body.setMass(2);
    body.setDrag(0.5f);
    // Comparisons with NaN are false, so a range check such as "less than zero" would let it
    // through. That is why NaN has cases of its own.
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"zero mass", [&] { body.setMass(0); }},
        {"negative mass", [&] { body.setMass(-1); }},
        {"mass not a number", [&] { body.setMass(nan); }},
        {"velocity not a number",
         [&] {
             body.setVelocity({nan, 0, 0});
         }},
        {"infinite velocity",
         [&] {
             body.setVelocity({0, INFINITY, 0});
         }},
        {"negative drag", [&] { body.setDrag(-1); }},
        {"negative blast radius", [&] { body.addExplosionForce(10, {}, -1); }},
        {"blast force not a number", [&] { body.addExplosionForce(nan, {}, 5); }},
        {"gravity not a number",
         [&] {
             world.setGravity({0, nan, 0});
         }},
        {"ground not a number", [&] { world.setGroundHeight(nan); }},
        {"negative friction", [&] { world.setGroundFriction(-0.1f); }},
    };
    // One crate serves all cases and no step runs, so a value changed by one case would also fail
    // the cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.clear();
        c.apply();
        // The count covers the whole log, so a refusal must write one line and nothing may add a
        // second.
        EXPECT_EQ(sink.lines().size(), 1u);
        EXPECT_EQ(body.velocity(), (Vec3{1, 2, 3}));
        EXPECT_EQ(body.mass(), 2);
        EXPECT_EQ(body.drag(), 0.5f);
        // Gravity and friction were never set here, so these two compare with the world's
        // defaults; the ground height is the fixture's.
        EXPECT_EQ(world.gravity(), (Vec3{0, -9.81f, 0}));
        EXPECT_EQ(world.groundHeight(), -1000);
        EXPECT_EQ(world.groundFriction(), 0.6f);
    }
}

TEST_F(RigidbodyTest, RemovedBodyStaysWhereItIsAndBecomesScenery) {
    GameObject& zone = box("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& fragment = sphere("fragment", {0, 10, 0}, 0.5f, false, BodyKind::Dynamic);
    bodyOf(fragment).setVelocity({0, -10, 0});
    // 60 steps at 10 m/s cover 12 m, from y = 10 to -2. The sphere touches the zone while its
    // centre is within 1.5 of the origin, so it ends up outside and the next pass can count as a
    // new entry.
    step(60);  // falls through the zone: one entry
    EXPECT_EQ(heard(zone).count("trigger:fragment"), 1);

    bodyOf(fragment).setVelocity({0, 10, 0});
    step(60);  // back up through the zone and out: a second entry
    EXPECT_EQ(heard(zone).count("trigger:fragment"), 2);
    // Destroys only the body component; the object, its collider and its log stay.
    engine.destroy(bodyOf(fragment));
    step();
    const Vec3 restedAt = fragment.transform().position();
    EXPECT_EQ(fragment.getComponent<Rigidbody>(), nullptr);
    // The zone never had a body, so none may be left in the world.
    EXPECT_EQ(world.bodyCount(), 0u);
    // The body was moving up at 10 m/s when it was removed; if any of that motion survived, these
    // steps would carry the object 2 m.
    step(10);
    EXPECT_EQ(fragment.transform().position(), restedAt);

    // Scenery meeting scenery reports nothing.
    fragment.transform().setPosition({0, 0, 0});
    step();
    EXPECT_EQ(heard(zone).count("trigger:fragment"), 2);
}

TEST_F(RigidbodyTest, BodyWithoutAWorldSaysSoAndStaysPut) {
    ManualClock clock;
    // A second engine, without the physics world that the fixture adds to its own, and with a
    // clock that the test advances by hand.
    Engine bare(clock);
    MemoryLogSink sink(bare.log());
    GameObject& crate = bare.createObject("crate");
    crate.addComponent<Rigidbody>();
    crate.addComponent<SphereCollider>();
    // One line comes from the body and one from the collider, as each looks for the world itself.
    EXPECT_EQ(sink.count("no physics world"), 2);
    clock.advance(0.1);
    bare.tick();
    // The body has default settings, gravity included, so it stays only because nothing simulates
    // it.
    EXPECT_EQ(crate.transform().position(), Vec3{});
}

}  // namespace
}  // namespace bc::test
