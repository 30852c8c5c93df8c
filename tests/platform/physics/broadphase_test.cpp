// The sweep-and-prune broadphase against the plain every-pair answer, over scenes that move a
// little, move a lot, change size and hold empty bounds.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/random.h"
#include "platform/physics/sweep_and_prune.h"

namespace bc {
namespace {

using Pairs = std::vector<SweepAndPrune::Pair>;

Pairs everyPair(const std::vector<Aabb>& bounds) {
    Pairs pairs;
    for (uint32_t i = 0; i < bounds.size(); ++i) {
        for (uint32_t j = i + 1; j < bounds.size(); ++j) {
            if (bounds[i].overlaps(bounds[j])) pairs.emplace_back(i, j);
        }
    }
    return pairs;
}

Pairs swept(SweepAndPrune& sap, const std::vector<Aabb>& bounds) {
    Pairs pairs;
    sap.findPairs(bounds, pairs);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// A street: 20 wide, 600 long, things of 0.5 to 4 units, some lying exactly edge to edge.
std::vector<Aabb> street(Random& random, size_t count) {
    std::vector<Aabb> bounds;
    for (size_t i = 0; i < count; ++i) {
        const Vec3 c{random.range(-10.0f, 10.0f), random.range(0.0f, 3.0f),
                     random.range(0.0f, 600.0f)};
        const Vec3 h{random.range(0.25f, 2.0f), random.range(0.25f, 2.0f),
                     random.range(0.25f, 2.0f)};
        bounds.push_back({c - h, c + h});
        if (i % 50 == 0) {  // an exact neighbour, touching face to face
            const Vec3 step{2 * h.x, 0, 0};
            bounds.push_back({c - h + step, c + h + step});
        }
    }
    return bounds;
}

TEST(BroadphaseTest, FindsExactlyTheOverlappingPairs) {
    Random random(7);
    SweepAndPrune sap;
    std::vector<Aabb> bounds = street(random, 1500);
    const Pairs expected = everyPair(bounds);
    ASSERT_GT(expected.size(), 100u);  // a scene worth testing
    EXPECT_EQ(swept(sap, bounds), expected);
    EXPECT_EQ(sap.axis(), 2);  // along the street

    for (int round = 0; round < 5; ++round) {  // small moves: the kept order is re-sorted
        SCOPED_TRACE(round);
        for (Aabb& b : bounds) {
            const Vec3 d{random.range(-0.3f, 0.3f), 0, random.range(-0.5f, 0.5f)};
            b = {b.min + d, b.max + d};
        }
        EXPECT_EQ(swept(sap, bounds), everyPair(bounds));
    }

    std::reverse(bounds.begin(), bounds.end());  // a wholesale shuffle
    EXPECT_EQ(swept(sap, bounds), everyPair(bounds));

    bounds.resize(700);  // fewer things than last time
    bounds[3] = Aabb::empty();
    bounds[10] = Aabb::empty();
    const Pairs fewer = swept(sap, bounds);
    EXPECT_EQ(fewer, everyPair(bounds));
    for (const auto& [i, j] : fewer) EXPECT_TRUE(i != 3 && j != 3 && i != 10 && j != 10);
}

TEST(BroadphaseTest, TurnsToTheLongAxisWhenTheSceneDoes) {
    Random random(3);
    SweepAndPrune sap;
    std::vector<Aabb> bounds = street(random, 400);
    swept(sap, bounds);
    ASSERT_EQ(sap.axis(), 2);
    for (Aabb& b : bounds) {  // the street turns to run along x
        std::swap(b.min.x, b.min.z);
        std::swap(b.max.x, b.max.z);
    }
    EXPECT_EQ(swept(sap, bounds), everyPair(bounds));
    EXPECT_EQ(sap.axis(), 0);
}

}  // namespace
}  // namespace bc
