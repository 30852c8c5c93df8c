// The sphere overlap query: what is in range, and what the layer mask and object state hide.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks which colliders a sphere query returns by building a small scene, running the query and
// comparing object names in order. The helper turns the query result into names, so an expectation
// covers both membership and order. The queries read the scene as it stands when called: most
// tests never step the engine, and the one that does moves its object afterwards.
class OverlapTest : public ::testing::Test, public PhysicsFixture {
protected:
    std::vector<std::string> namesFound(Vec3 centre, float radius, LayerMask mask = kAllLayers) {
        std::vector<std::string> names;
        for (const Ref<Collider>& c : world.overlapSphere(centre, radius, mask)) {
            // A reference that has gone empty becomes a visible name, so a stale entry fails the
            // match instead of being dereferenced.
            names.push_back(c ? c->gameObject().name() : "<gone>");
        }
        return names;
    }
};

TEST_F(OverlapTest, FindsWhatTheSphereTouchesByShapeNotByCentre) {
    sphere("near", {3, 0, 0}, 0.5f, false, BodyKind::Dynamic);
    sphere("edge", {0, 0, 5.5f}, 0.5f);  // touches the query sphere exactly
    sphere("far", {0, 0, 5.6f}, 0.5f);
    box("long", {0, 0, -9}, {1, 1, 10}, true);  // centre 9 away, near end 4 away
    box("corner", {4.5f, 4.5f, 0}, {1, 1, 1});  // inside the sphere's bounds, outside it
    // The far sphere starts 5.6 - 0.5 = 5.1 from the origin and is missed. The nearest edge of the
    // corner box passes through (4, 4), about 5.66 away, although 4 is within the radius on each
    // axis. The names must come in creation order.
    EXPECT_THAT(namesFound({0, 0, 0}, 5), ElementsAre("near", "edge", "long"));
    EXPECT_THAT(namesFound({0, 0, 0}, 0), IsEmpty());
}

TEST_F(OverlapTest, HonoursTheLayerMask) {
    const int bullets = layerFromName("PlayerBullet");
    ASSERT_EQ(bullets, 8);
    GameObject& bullet = sphere("bullet", {1, 0, 0}, 0.2f, false, BodyKind::Dynamic);
    bullet.setLayer(bullets);
    sphere("crate", {-1, 0, 0}, 0.5f, false, BodyKind::Dynamic);

    EXPECT_THAT(namesFound({0, 0, 0}, 3), ElementsAre("bullet", "crate"));
    // The layer was set after the bullet was built, so the query has to use the current layer.
    EXPECT_THAT(namesFound({0, 0, 0}, 3, layerBit(bullets)), ElementsAre("bullet"));
    EXPECT_THAT(namesFound({0, 0, 0}, 3, kAllLayers & ~layerBit(bullets)), ElementsAre("crate"));
    EXPECT_THAT(namesFound({0, 0, 0}, 3, 0), IsEmpty());
}

TEST_F(OverlapTest, LeavesOutDisabledInactiveAndDoomedColliders) {
    GameObject& off = sphere("off", {0, 0, 0}, 0.5f);
    GameObject& hidden = sphere("hidden", {0, 0, 0}, 0.5f);
    GameObject& doomed = sphere("doomed", {0, 0, 0}, 0.5f);
    sphere("kept", {0, 0, 0}, 0.5f);
    off.getComponent<Collider>()->setEnabled(false);
    hidden.setActive(false);
    engine.destroy(doomed);
    // No step runs after the three changes, so each must hide its collider at once.
    EXPECT_THAT(namesFound({0, 0, 0}, 1), ElementsAre("kept"));
}

TEST_F(OverlapTest, QueryFollowsObjectsMovedSinceTheLastStep) {
    GameObject& crate = sphere("crate", {50, 0, 0}, 0.5f);
    // Lets the world take in the crate at x = 50 first; an answer based on that stale placement
    // would find nothing at the origin.
    step();
    crate.transform().setPosition({0, 0, 0});
    EXPECT_THAT(namesFound({0, 0, 0}, 1), ElementsAre("crate"));
}

TEST_F(OverlapTest, BadRadiusFindsNothingAndSaysSo) {
    MemoryLogSink sink(engine.log());
    sphere("crate", {0, 0, 0}, 0.5f);
    for (float radius : {-1.0f, std::nanf(""), INFINITY}) {
        SCOPED_TRACE(radius);
        // The count below is per radius, so lines from the previous one must go.
        sink.clear();
        EXPECT_THAT(namesFound({0, 0, 0}, radius), IsEmpty());
        EXPECT_EQ(sink.count("overlap sphere"), 1);
    }
}

}  // namespace
}  // namespace bc::test
