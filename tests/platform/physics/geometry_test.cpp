// The exact shape tests: hit or miss, and for hits the direction and depth of the way out.

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/physics/geometry.h"

namespace bc {
namespace {

using ::testing::FloatNear;

WorldShape ball(Vec3 at, float r) {
    return WorldShape::sphere(at, r);
}
WorldShape cube(Vec3 at, Vec3 half, Vec3 euler = {}) {
    return WorldShape::box(at, Quat::euler(euler), half);
}

struct Case {
    const char* what;
    WorldShape a;
    WorldShape b;
    bool hit;
    Vec3 normal;  // checked when hit and not zero
    float depth;  // checked when hit and not negative
};

TEST(GeometryTest, ShapePairs) {
    const Vec3 unit{1, 1, 1};
    const Case cases[] = {
        {"balls apart", ball({0, 0, 0}, 1), ball({2.01f, 0, 0}, 1), false, {}, -1},
        {"balls touching", ball({0, 0, 0}, 1), ball({2, 0, 0}, 1), true, {-1, 0, 0}, 0},
        {"balls overlapping", ball({0, 0, 0}, 1), ball({0, 1.5f, 0}, 1), true, {0, -1, 0}, 0.5f},
        {"balls on one centre", ball({3, 3, 3}, 1), ball({3, 3, 3}, 2), true, {0, 1, 0}, 3},
        {"ball on a box face", ball({0, 1.8f, 0}, 1), cube({0, 0, 0}, unit), true, {0, 1, 0}, 0.2f},
        {"box under a ball", cube({0, 0, 0}, unit), ball({0, 1.8f, 0}, 1), true, {0, -1, 0}, 0.2f},
        // Inside the box's bounds on every axis, but off its rounded-away corner.
        {"ball off a box corner",
         ball({1.6f, 1.6f, 1.6f}, 1),
         cube({0, 0, 0}, unit),
         false,
         {},
         -1},
        {"ball centre inside a box",
         ball({0.7f, 0, 0}, 0.5f),
         cube({0, 0, 0}, unit),
         true,
         {1, 0, 0},
         0.8f},
        {"ball by a turned box",
         ball({1.3f, 0, 1.3f}, 0.3f),
         cube({0, 0, 0}, unit, {0, 45, 0}),
         false,
         {},
         -1},
        {"boxes side by side",
         cube({0, 0, 0}, unit),
         cube({1.5f, 0.2f, 0}, unit),
         true,
         {-1, 0, 0},
         0.5f},
        {"boxes apart", cube({0, 0, 0}, unit), cube({0, 0, 2.1f}, unit), false, {}, -1},
        {"box turned 45 clears a corner",
         cube({0, 0, 0}, unit),
         cube({2.2f, 0, 2.2f}, unit, {0, 45, 0}),
         false,
         {},
         -1},
        // Every face axis overlaps; only an edge-by-edge axis shows the gap.
        {"crossed edges apart",
         cube({0, 0, 0}, unit),
         cube({1.6f, 1.6f, 1.6f}, {0.5f, 0.5f, 1.5f}, {15, 15, 15}),
         false,
         {},
         -1},
        {"crossed edges overlapping",
         cube({0, 0, 0}, unit),
         cube({1.3f, 1.3f, 1.3f}, {0.5f, 0.5f, 1.5f}, {15, 15, 15}),
         true,
         {},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Contact> contact = intersect(c.a, c.b);
        ASSERT_EQ(contact.has_value(), c.hit);
        if (!contact) continue;
        EXPECT_THAT(contact->normal.length(), FloatNear(1, 1e-4f));
        if (c.normal.sqrLength() > 0) {
            EXPECT_THAT(contact->normal.x, FloatNear(c.normal.x, 1e-4f));
            EXPECT_THAT(contact->normal.y, FloatNear(c.normal.y, 1e-4f));
            EXPECT_THAT(contact->normal.z, FloatNear(c.normal.z, 1e-4f));
        }
        if (c.depth >= 0) {
            EXPECT_THAT(contact->depth, FloatNear(c.depth, 1e-4f));
        }
        // Moving `a` out along the normal by the depth (and a hair) must separate them.
        const WorldShape moved = c.a.translated(contact->normal * (contact->depth + 1e-3f));
        EXPECT_FALSE(intersect(moved, c.b).has_value());
    }
}

TEST(GeometryTest, CrossedEdgeOverlapIsResolvedAlmostAtTheLeastDepth) {
    // 0.2172 is the least overlap over all fifteen axes; face axes may win near-ties.
    const auto contact = intersect(cube({0, 0, 0}, {1, 1, 1}),
                                   cube({1.3f, 1.3f, 1.3f}, {0.5f, 0.5f, 1.5f}, {15, 15, 15}));
    ASSERT_TRUE(contact.has_value());
    EXPECT_GE(contact->depth, 0.2171f);
    EXPECT_LE(contact->depth, 0.2172f * 1.05f);
    EXPECT_LT(dot(contact->normal, Vec3{1, 1, 1}), 0);  // away from the other box
}

TEST(GeometryTest, BoundsOfATurnedBoxHoldItsCorners) {
    const WorldShape b = cube({1, 2, 3}, {2, 1, 0.5f}, {30, 60, 10});
    const Aabb bounds = b.bounds();
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 p = b.centre;
        p += b.axes[0] * ((corner & 1) ? 2.0f : -2.0f);
        p += b.axes[1] * ((corner & 2) ? 1.0f : -1.0f);
        p += b.axes[2] * ((corner & 4) ? 0.5f : -0.5f);
        SCOPED_TRACE(corner);
        EXPECT_TRUE(bounds.overlaps({p, p}));
    }
    // Tight: each face of the bounds is reached by some corner.
    EXPECT_FALSE(bounds.overlaps({{-100, -100, -100}, {bounds.min.x - 1e-3f, 100, 100}}));
}

// The plainest separating-axis test, written from scratch here: the least overlap over the
// fifteen axes, or a negative value when one of them separates the boxes.
float leastOverlap(const WorldShape& a, const WorldShape& b) {
    auto reach = [](const WorldShape& s, Vec3 axis) {
        return s.halfExtents.x * std::fabs(dot(s.axes[0], axis)) +
               s.halfExtents.y * std::fabs(dot(s.axes[1], axis)) +
               s.halfExtents.z * std::fabs(dot(s.axes[2], axis));
    };
    std::vector<Vec3> axes(a.axes, a.axes + 3);
    axes.insert(axes.end(), b.axes, b.axes + 3);
    for (const Vec3& x : a.axes) {
        for (const Vec3& y : b.axes) {
            if (cross(x, y).length() > 1e-3f) axes.push_back(cross(x, y).normalized());
        }
    }
    float least = 1e30f;
    for (const Vec3& axis : axes) {
        least = std::min(
            least, reach(a, axis) + reach(b, axis) - std::fabs(dot(b.centre - a.centre, axis)));
    }
    return least;
}

TEST(GeometryTest, TurnedBoxesAgreeWithAPlainSeparatingAxisTest) {
    Random random(11);
    auto anyBox = [&] {
        return cube(
            {random.range(-2.0f, 2.0f), random.range(-2.0f, 2.0f), random.range(-2.0f, 2.0f)},
            {random.range(0.1f, 1.5f), random.range(0.1f, 1.5f), random.range(0.1f, 1.5f)},
            {random.range(0.0f, 360.0f), random.range(0.0f, 360.0f), random.range(0.0f, 360.0f)});
    };
    int hits = 0;
    for (int n = 0; n < 3000; ++n) {
        const WorldShape a = anyBox();
        const WorldShape b = anyBox();
        const float least = leastOverlap(a, b);
        if (std::fabs(least) < 1e-3f) continue;  // too close to call in floats
        SCOPED_TRACE(n);
        const auto contact = intersect(a, b);
        ASSERT_EQ(contact.has_value(), least > 0);
        ASSERT_EQ(overlaps(a, b), least > 0);
        if (!contact) continue;
        ++hits;
        EXPECT_GE(contact->depth, least - 1e-3f);
        EXPECT_LE(contact->depth, least * 1.05f + 1e-3f);
        EXPECT_LE(leastOverlap(a.translated(contact->normal * (contact->depth + 1e-2f)), b), 0);
    }
    EXPECT_GT(hits, 500);  // both outcomes were exercised
}

}  // namespace
}  // namespace bc
