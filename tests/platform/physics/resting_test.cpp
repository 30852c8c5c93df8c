// Bodies that come to rest on each other: a stack stands on its lowest box, a body below
// another in the hierarchy moves only by what happens to it, and bodies at rest sleep until
// something disturbs them.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"

namespace bc::test {
namespace {

using ::testing::FloatNear;

// Drops, disturbs and pushes small boxes, then checks where they rest, whether they sleep and
// which contacts they heard. Pieces are built with gravity left on, unlike those of the fixture's
// own helpers, and stand on a ground plane at height 0. A test first steps until the bodies
// settle, then either steps again to prove that nothing changes or disturbs them and looks for the
// reaction. Tests that loop over cases reuse the same spot, so they destroy their objects and step
// once before the next case.
constexpr float kSlop = 0.005f;  // how far resting boxes sink into each other
constexpr Vec3 kBox{0.5f, 0.1f, 0.5f};
constexpr Vec3 kLid{0.5f, 0.02f, 0.5f};

class RestingTest : public ::testing::Test, public PhysicsFixture {
public:
    // The fixture's constructor has already put the ground at -1000; this runs after it and brings
    // the ground back for these tests.
    RestingTest() { world.setGroundHeight(0); }

    static Rigidbody& bodyOf(GameObject& go) { return *go.getComponent<Rigidbody>(); }

    // The position is local, so with a parent it is an offset from that parent, and with nullptr
    // it is a world position. The parent's body does not carry the piece along: each piece has a
    // body of its own.
    GameObject& piece(const std::string& name, Transform* parent, Vec3 local, Vec3 size) {
        GameObject* go = nullptr;
        engine.build([&] {
            go = &engine.createObject(name, parent);
            go->transform().setLocalPosition(local);
            go->addComponent<BoxCollider>().setSize(size);
            go->addComponent<Rigidbody>();
            go->addComponent<ContactLog>();
        });
        return *go;
    }

    // A column like a dropped load: boxes with gaps between them, each with its lid as a body
    // of its own below it in the hierarchy when `lids`.
    std::vector<GameObject*> column(int boxes, bool lids) {
        std::vector<GameObject*> made;
        // Height of the first box's centre; its underside starts at 0.4 - 0.05 = 0.35 above the
        // ground.
        float height = 0.4f;
        for (int i = 0; i < boxes; ++i) {
            GameObject& box = piece("box" + std::to_string(i), nullptr, {0, height, 0}, kBox);
            made.push_back(&box);
            if (lids) {
                // The lid's centre is 0.05 + 0.02 = 0.07 above the box's centre and its underside
                // 0.06 above it, which leaves a gap of 0.01 over the box.
                made.push_back(&piece("lid" + std::to_string(i), &box.transform(),
                                      {0, kBox.y / 2 + 0.02f, 0}, kLid));
            }
            // Without lids the centres are 0.15 apart, a gap of 0.05. With lids they are 0.19
            // apart: the lid's top is at 0.08 and the next box's underside at 0.14, a gap of 0.06.
            height += kBox.y + 0.05f + (lids ? 0.04f : 0);
        }
        return made;
    }

    static int collisionsHeard(const std::vector<GameObject*>& pieces) {
        int n = 0;
        for (GameObject* p : pieces) n += static_cast<int>(heard(*p).collisions.size());
        return n;
    }
};

TEST_F(RestingTest, ADroppedColumnStandsStillAndFallsAsleep) {
    for (const bool lids : {false, true}) {
        SCOPED_TRACE(lids ? "boxes with lids" : "boxes");
        const std::vector<GameObject*> pieces = column(8, lids);
        step(100);  // 2 s: fallen and settled
        // Landing makes contacts, so the total is taken once things are quiet. A pair that kept
        // parting and touching again would raise it during the next 2 s.
        const int heardWhenSettled = collisionsHeard(pieces);
        step(100);
        EXPECT_EQ(collisionsHeard(pieces), heardWhenSettled) << "no fresh contacts at rest";

        // Sorted as a copy by actual height, since the check below walks up from the ground and
        // needs each piece's real support before it.
        std::vector<GameObject*> byHeight = pieces;
        std::sort(byHeight.begin(), byHeight.end(), [](GameObject* a, GameObject* b) {
            return a->transform().position().y < b->transform().position().y;
        });
        float top = 0;  // the ground
        for (GameObject* p : byHeight) {
            SCOPED_TRACE(p->name());
            const float half = p->getComponent<BoxCollider>()->size().y / 2;
            // For a piece on another, top already includes one slop of sinking, so the tolerance
            // accepts anything from about 0.01 sunk in to just touching. A wider gap or a deeper
            // overlap fails.
            EXPECT_THAT(p->transform().position().y - half, FloatNear(top, kSlop + 1e-4f));
            top = p->transform().position().y + half - kSlop;
            // Exact zero, not merely slow: a body at rest must have its velocity cleared.
            EXPECT_EQ(bodyOf(*p).velocity(), Vec3{});
            EXPECT_TRUE(bodyOf(*p).isSleeping());
        }
        for (GameObject* p : pieces) engine.destroy(*p);
        step();
    }
}

TEST_F(RestingTest, ABodyBelowAnotherMovesOnlyByWhatHappensToIt) {
    GameObject& crate = piece("crate", nullptr, {0, 5, 0}, kBox);
    // The offset puts the balloon at (2, 6, 0) in the world, clear of the crate.
    GameObject& balloon = piece("balloon", &crate.transform(), {2, 1, 0}, kLid);
    bodyOf(balloon).useGravity = false;
    bodyOf(balloon).setVelocity({1, 0, 0});
    step(25);  // 0.5 s
    // After 25 steps the crate has dropped about 9.81 × 0.0004 × 325 = 1.28, to 3.72. Had the
    // balloon followed its parent, it would be near 4.72 instead of 6.
    EXPECT_LT(crate.transform().position().y, 4);
    EXPECT_THAT(balloon.transform().position().y, FloatNear(6, 1e-4f));
    EXPECT_THAT(balloon.transform().position().x, FloatNear(2.5f, 1e-4f));
}

TEST_F(RestingTest, SleepersWakeWhenDisturbed) {
    enum class Then { Rises, Falls, Carries };
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture; the test itself is passed in
        // for those that need the engine or piece().
        void (*disturb)(RestingTest&, GameObject& bottom, GameObject& top);
        Then then;
    };
    const Case cases[] = {
        {"pushed by a velocity",
         [](RestingTest&, GameObject&, GameObject& top) {
             bodyOf(top).setVelocity({0, 3, 0});
         },
         Then::Rises},
        {"thrown by a blast",
         [](RestingTest&, GameObject&, GameObject& top) {
             // With radius 0 there is no falloff, and the centre is 1 m straight below, so the top
             // box gets the full 5 m/s upwards.
             bodyOf(top).addExplosionForce(5, top.transform().position() - Vec3{0, 1, 0}, 0);
         },
         Then::Rises},
        {"lifted by the game",
         [](RestingTest&, GameObject&, GameObject& top) {
             top.transform().translate({0, 1, 0});
         },
         Then::Rises},
        {"the box below taken away",
         [](RestingTest& t, GameObject& bottom, GameObject&) { t.engine.destroy(bottom); },
         Then::Falls},
        {"the box below switched off",
         [](RestingTest&, GameObject& bottom, GameObject&) { bottom.setActive(false); },
         Then::Falls},
        {"landed on",
         [](RestingTest& t, GameObject&, GameObject& top) {
             t.piece("falling", nullptr, top.transform().position() + Vec3{0, 0.5f, 0}, kBox);
         },
         Then::Carries},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& bottom = piece("bottom", nullptr, {0, 0.05f, 0}, kBox);
        // Its underside starts at 0.15, which is 0.05 above the bottom box, so it has to land and
        // settle during the 75 steps.
        GameObject& top = piece("top", nullptr, {0, 0.2f, 0}, kBox);
        step(75);
        ASSERT_TRUE(bodyOf(top).isSleeping());
        const float restingY = top.transform().position().y;
        c.disturb(*this, bottom, top);
        // Three steps are 0.06 s. Free fall covers 9.81 × 0.0004 × 6 = 0.024 in that time, well
        // past the 0.005 asked of a falling box, while a start at 3 m/s still gains about 0.16.
        step(3);
        switch (c.then) {
            case Then::Rises:
                EXPECT_FALSE(bodyOf(top).isSleeping());
                EXPECT_GT(top.transform().position().y, restingY + 0.05f);
                break;
            case Then::Falls:
                EXPECT_FALSE(bodyOf(top).isSleeping());
                EXPECT_LT(top.transform().position().y, restingY - 0.005f);
                break;
            case Then::Carries: {
                // The new box starts 0.5 above the sleeper, so it needs more than the three steps
                // to land and settle.
                step(100);
                GameObject* falling = engine.find("falling");
                ASSERT_NE(falling, nullptr);
                // One box height less one slop above the sleeper: restingY + 0.095.
                EXPECT_THAT(falling->transform().position().y,
                            FloatNear(restingY + kBox.y - kSlop, 1e-3f));
                EXPECT_THAT(top.transform().position().y, FloatNear(restingY, 1e-3f));
                EXPECT_EQ(heard(*falling).count("collision:top"), 1);
                break;
            }
        }
        // Asks the engine what is left instead of using bottom and top, because one case has
        // already destroyed bottom and another has added a third box.
        for (GameObject* go : engine.findAllObjects(true)) engine.destroy(*go);
        step();
    }
}

TEST_F(RestingTest, SleepingBodiesStillMeetWhatComesToThem) {
    GameObject& crate = piece("crate", nullptr, {0, 0.05f, 0}, kBox);
    step(75);
    ASSERT_TRUE(bodyOf(crate).isSleeping());
    // A kinematic car driven into it by the game, and a trigger zone switched on around it.
    GameObject& car = box("car", {1, 0.3f, 0}, {1, 0.6f, 1}, false, BodyKind::Kinematic);
    // The zone has no body, so its entry depends on the sleeping crate's body still counting.
    GameObject& zone = box("zone", {0, 0.05f, 0}, {2, 2, 2}, true, BodyKind::None);
    for (int i = 0; i < 15; ++i) {  // its nose half a metre past where the crate was
        car.transform().translate({-0.05f, 0, 0});
        step();
    }
    EXPECT_EQ(heard(crate).count("collision:car"), 1);
    EXPECT_EQ(heard(zone).count("trigger:crate"), 1);
    // With its half width of 0.25, a crate kept fully ahead of the nose would be centred near
    // -0.5; the limit leaves room for some overlap.
    EXPECT_LT(crate.transform().position().x, -0.3f) << "pushed along by the car";
    EXPECT_FALSE(bodyOf(crate).isSleeping());
}

}  // namespace
}  // namespace bc::test
