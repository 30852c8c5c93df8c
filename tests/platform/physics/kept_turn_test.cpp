// A box collider keeps the axes of its last turn from step to step, for boxes only slide while
// they are pushed. A box that is turned or resized in between must be tested as it is now: the
// step must come out to the bit as in a world that never saw the old shape.

#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"

namespace bc::test {
namespace {

struct Scene : PhysicsFixture {
    GameObject* slab = nullptr;
    GameObject* crate = nullptr;

    Scene(Vec3 slabTurn, Vec3 crateSize, Vec3 crateAt, Vec3 crateVelocity) {
        slab = &box("slab", {0, 0, 0}, {4, 1, 4});
        slab->transform().setRotation(Quat::euler(slabTurn));
        crate = &box("crate", crateAt, crateSize, false, BodyKind::Dynamic);
        crate->getComponent<Rigidbody>()->setVelocity(crateVelocity);
    }
    Vec3 crateAt() const { return crate->transform().position(); }
    Vec3 crateVelocity() const { return crate->getComponent<Rigidbody>()->velocity(); }
};

TEST(KeptTurnTest, ATurnedOrResizedBoxIsTestedAsItIsNow) {
    struct Change {
        const char* what;
        Vec3 slabTurn;   // of the slab after the first step
        Vec3 crateSize;  // of the crate after the first step
    };
    const Vec3 size{1, 1, 1};
    const Change changes[] = {
        {"slab turned", {0, 30, 0}, size},
        {"slab tilted a hair", {0.01f, 0, 0}, size},
        {"crate resized", {}, {1.2f, 1, 0.8f}},
        {"both", {0, 45, 0}, {0.5f, 1.5f, 0.5f}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        Scene kept({}, size, {0.3f, 0.95f, 0.2f}, {0.5f, -1, 0});
        kept.step();  // the pair is met and its turn part kept
        kept.slab->transform().setRotation(Quat::euler(c.slabTurn));
        kept.crate->getComponent<BoxCollider>()->setSize(c.crateSize);

        Scene fresh(c.slabTurn, c.crateSize, kept.crateAt(), kept.crateVelocity());
        ASSERT_TRUE(sameBits(fresh.crateAt(), kept.crateAt()));
        for (int n = 0; n < 3; ++n) {
            kept.step();
            fresh.step();
            SCOPED_TRACE(n);
            EXPECT_TRUE(sameBits(kept.crateAt(), fresh.crateAt()));
            EXPECT_TRUE(sameBits(kept.crateVelocity(), fresh.crateVelocity()));
        }
    }
}

}  // namespace
}  // namespace bc::test
