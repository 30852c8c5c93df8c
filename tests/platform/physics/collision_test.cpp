// Solid contacts: which pairs collide, what each side is told, and how bodies are pushed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

// Each test places named shapes, advances the world with step(), then reads the log that heard()
// returns for an object, where an entry is the kind of contact and the other object's name. Boxes
// are given by full size and spheres by radius, so a {2, 2, 2} box at the origin has its faces at
// 1 and -1.
class CollisionTest : public ::testing::Test, public PhysicsFixture {};

TEST_F(CollisionTest, BothSidesHearOnceWithTheOtherSideDescribed) {
    GameObject& wall = box("wall", {0, 0, 0}, {2, 2, 2});
    GameObject& ball = sphere("ball", {-3, 0, 0}, 0.5f, false, BodyKind::Dynamic);
    ball.getComponent<Rigidbody>()->setVelocity({10, 0, 0});
    step(30);

    EXPECT_THAT(heard(ball).heard, ElementsAre("collision:wall"));
    EXPECT_THAT(heard(wall).heard, ElementsAre("collision:ball"));

    // Each side's Collision describes the other one. The normal points from the other side toward
    // the listener, and relativeVelocity is the listener's motion as seen from the other, so both
    // flip sign between the two reports.
    const Collision& toBall = heard(ball).collisions.at(0);
    EXPECT_EQ(toBall.collider.get(), wall.getComponent<Collider>());
    EXPECT_EQ(toBall.gameObject.get(), &wall);
    // The wall was made without a body, so the ball is given a collider and an object but no
    // rigidbody.
    EXPECT_FALSE(toBall.rigidbody);
    // This is the speed of arrival, although the same contact leaves the ball's velocity at zero.
    EXPECT_EQ(toBall.relativeVelocity, (Vec3{10, 0, 0}));
    EXPECT_EQ(toBall.normal, (Vec3{-1, 0, 0}));
    EXPECT_THAT(toBall.contactPoint.x, FloatNear(-1, 1e-4f));

    const Collision& toWall = heard(wall).collisions.at(0);
    EXPECT_EQ(toWall.rigidbody.get(), ball.getComponent<Rigidbody>());
    EXPECT_EQ(toWall.relativeVelocity, (Vec3{-10, 0, 0}));
    EXPECT_EQ(toWall.normal, (Vec3{1, 0, 0}));

    // Stopped against the wall, not through it, and no bounce.
    EXPECT_THAT(ball.transform().position().x, FloatNear(-1.5f, 0.01f));
    EXPECT_EQ(ball.getComponent<Rigidbody>()->velocity().x, 0);
}

// Objects whose components never listen to collisions are skipped, but a listener added to one
// later hears its next contact.
TEST_F(CollisionTest, AListenerAddedAfterUnheardContactsHearsTheNextOne) {
    GameObject& wall = box("wall", {0, 0, 0}, {2, 2, 2});
    GameObject& crate = box("crate", {-3, 0, 0}, {1, 1, 1}, false, BodyKind::Dynamic);
    // Only the crate's log goes; its collider and body stay, so the pair still meets.
    engine.destroy(*heard(crate).gameObject().getComponent<ContactLog>());
    crate.getComponent<Rigidbody>()->setVelocity({10, 0, 0});
    step(30);
    EXPECT_THAT(heard(wall).heard, ElementsAre("collision:crate")) << "the wall still hears";

    ContactLog* late = nullptr;
    engine.build([&] { late = &crate.addComponent<ContactLog>(); });
    // Moving the crate back ends the resting contact, so its second arrival counts as a new one.
    // The velocity is set again because the wall took it away.
    crate.transform().setPosition({-3, 0, 0});
    crate.getComponent<Rigidbody>()->setVelocity({10, 0, 0});
    step(30);
    EXPECT_THAT(late->heard, ElementsAre("collision:wall"));
}

TEST_F(CollisionTest, NeedsOneBodyThatIsNotKinematic) {
    struct Case {
        BodyKind a;
        BodyKind b;
        bool collides;
    };
    const Case cases[] = {
        {BodyKind::Dynamic, BodyKind::None, true},
        {BodyKind::Dynamic, BodyKind::Kinematic, true},
        {BodyKind::Dynamic, BodyKind::Dynamic, true},
        {BodyKind::Kinematic, BodyKind::None, false},
        {BodyKind::Kinematic, BodyKind::Kinematic, false},
        {BodyKind::None, BodyKind::None, false},
    };
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(str(bodyKindName(c.a), " meets ", bodyKindName(c.b)));
        // Boxes of earlier cases stay in the world, so each pair gets its own stretch of z.
        z += 100;
        GameObject& a = box("a", {0, 0, z}, {1, 1, 1}, false, c.a);
        // Centres 0.5 apart with half widths of 0.5 overlap from the start, so one step is enough
        // to decide.
        GameObject& b = box("b", {0.5f, 0, z}, {1, 1, 1}, false, c.b);
        step();
        EXPECT_EQ(heard(a).count("collision:b"), c.collides ? 1 : 0);
        EXPECT_EQ(heard(b).count("collision:a"), c.collides ? 1 : 0);
        EXPECT_TRUE(heard(a).count("trigger:b") == 0 && heard(b).count("trigger:a") == 0);
    }
}

TEST_F(CollisionTest, KinematicBodyPushesAndIsNeverPushed) {
    GameObject& car = box("car", {-3, 0, 0}, {1, 1, 1}, false, BodyKind::Kinematic);
    GameObject& crate = box("crate", {0, 0, 0}, {1, 1, 1}, false, BodyKind::Dynamic);
    for (int i = 1; i <= 20; ++i) {
        // Worked out from i instead of added up, so rounding does not build up: step 20 gives -3 +
        // 4 = 1.
        const Vec3 placed{-3 + 0.2f * static_cast<float>(i), 0, 0};
        car.transform().setPosition(placed);
        step();
        // Exact equality, because even a slight push back from the crate would count as moving the
        // car.
        ASSERT_EQ(car.transform().position(), placed) << "step " << i;
    }
    // The car ends at x = 1: the crate is shoved ahead of it and still touches it.
    EXPECT_THAT(crate.transform().position().x, FloatNear(2.0f, 0.01f));
    // About ten steps of steady pushing are one contact, entered once.
    EXPECT_EQ(heard(car).count("collision:crate"), 1);
}

TEST_F(CollisionTest, PushApartSharesByInverseMass) {
    struct Case {
        float massA;
        float massB;
    };
    for (const Case c : {Case{1, 1}, Case{3, 1}, Case{1, 4}}) {
        SCOPED_TRACE(str("masses ", c.massA, " and ", c.massB));
        GameObject& a = sphere("a", {-0.75f, 0, 0}, 1, false, BodyKind::Dynamic);
        GameObject& b = sphere("b", {0.75f, 0, 0}, 1, false, BodyKind::Dynamic);
        a.getComponent<Rigidbody>()->setMass(c.massA);
        b.getComponent<Rigidbody>()->setMass(c.massB);
        step();
        // Both distances are measured outward, so a positive value means the sphere moved away
        // from the other.
        const float movedA = -0.75f - a.transform().position().x;
        const float movedB = b.transform().position().x - 0.75f;
        EXPECT_GT(movedA, 0);
        EXPECT_GT(movedB, 0);
        // The heavier one moves less: masses 3 and 1 split the 0.5 overlap into about 0.125 and
        // 0.375.
        EXPECT_THAT(movedA / movedB, FloatNear(c.massB / c.massA, 1e-3f));
        EXPECT_THAT(movedA + movedB, FloatNear(0.5f, 0.01f));  // the overlap, less a sliver
        engine.destroy(a);
        engine.destroy(b);
        // The step lets the destroys land before the next pair is placed on the same spot.
        step();
    }
}

TEST_F(CollisionTest, BoxSettlesOnAPlatformWithOneCollision) {
    GameObject& platform = box("platform", {0, 0, 0}, {4, 2, 4});
    GameObject& crate = box("crate", {0.3f, 5, 0}, {1, 1, 1}, false, BodyKind::Dynamic);
    crate.getComponent<Rigidbody>()->useGravity = true;
    step(150);
    // The platform's top is at 1 and the crate's half height is 0.5, so it rests at 1.5.
    EXPECT_THAT(crate.transform().position().y, FloatNear(1.5f, 0.01f));
    EXPECT_THAT(crate.transform().position().x, FloatNear(0.3f, 1e-4f));
    // Lying on the platform must not enter the contact again, even over many steps of gravity
    // pulling the crate down.
    EXPECT_EQ(heard(crate).count("collision:platform"), 1);
    EXPECT_EQ(heard(platform).count("collision:crate"), 1);
}

}  // namespace
}  // namespace bc::test
