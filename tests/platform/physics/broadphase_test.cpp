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

// The pairs in the order the sweep meets them: by the first one's lower edge along the axis,
// then by the second's (equal edges by index). The world resolves pairs in this order, so it
// is part of the answer.
Pairs inSweepOrder(const std::vector<Aabb>& bounds, int axis) {
    auto lower = [&](uint32_t k) {
        return axis == 0 ? bounds[k].min.x : (axis == 1 ? bounds[k].min.y : bounds[k].min.z);
    };
    std::vector<uint32_t> order(bounds.size());
    for (uint32_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        return lower(a) < lower(b) || (lower(a) == lower(b) && a < b);
    });
    Pairs pairs;
    for (size_t i = 0; i < order.size(); ++i) {
        for (size_t j = i + 1; j < order.size(); ++j) {
            if (bounds[order[i]].overlaps(bounds[order[j]])) {
                pairs.emplace_back(std::min(order[i], order[j]), std::max(order[i], order[j]));
            }
        }
    }
    return pairs;
}

TEST(BroadphaseTest, ReportsPairsInSweepOrder) {
    Random random(13);
    SweepAndPrune sap;
    std::vector<Aabb> bounds = street(random, 300);
    // A heap of things in one spot, touching and nested, and a few stuck on one edge.
    for (int k = 0; k < 40; ++k) {
        const Vec3 c{random.range(-1.0f, 1.0f), random.range(0.0f, 2.0f),
                     300 + random.range(-1.0f, 1.0f)};
        const Vec3 h{0.25f, 0.05f, 0.25f};
        bounds.push_back({c - h, c + h});
        if (k % 10 == 0) bounds.push_back({{c.x, 0, 299}, {c.x + 1, 1, 300}});
    }
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        Pairs pairs;
        sap.findPairs(bounds, pairs);
        ASSERT_EQ(pairs, inSweepOrder(bounds, sap.axis()));
        for (Aabb& b : bounds) {  // the heap jostles; the street barely moves
            const float d = b.min.z > 298 ? random.range(-0.2f, 0.2f) : random.range(-0.01f, 0.01f);
            b = {b.min + Vec3{d, 0, -d}, b.max + Vec3{d, 0, -d}};
        }
    }
}

}  // namespace
}  // namespace bc
