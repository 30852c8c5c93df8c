// Curves built from the same points share one table, and sharing never changes an answer: a
// path measured once is measured the same everywhere it is used again.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/engine_fixture.h"
#include "platform/paths/spline_path.h"
#include "platform/paths/spline_tables.h"

namespace bc::test {
namespace {

const std::vector<Vec3> kRoute = {{0, 0, 0}, {2, 0, 9}, {-4, 0, 20}, {6, 0, 31}, {6, 0, 50}};

void expectSameCurve(const ArcLengthSpline& a, const ArcLengthSpline& b) {
    ASSERT_EQ(a.length(), b.length());
    ASSERT_EQ(a.sampleCount(), b.sampleCount());
    for (float d = -3; d < a.length() + 3; d += 0.7f) {
        const CurvePoint pa = a.pointAt(d), pb = b.pointAt(d);
        EXPECT_EQ(pa.position, pb.position) << d;
        EXPECT_EQ(pa.tangent, pb.tangent) << d;
        const Vec3 off{pa.position.x + 3, 0, pa.position.z - 1};
        EXPECT_EQ(a.closestDistance(off), b.closestDistance(off)) << d;
    }
}

TEST(SplineTablesTest, OnlyTheVerySamePointsShareAndTheAnswersAreUnchanged) {
    SplineTables tables;
    ArcLengthSpline alone, first, second, loop, nudged;
    alone.build(kRoute, false);
    first.build(kRoute, false, &tables);
    second.build(kRoute, false, &tables);
    EXPECT_EQ(tables.size(), 1u);
    expectSameCurve(alone, first);
    expectSameCurve(alone, second);

    // Closed, or one point moved by the smallest step a float can take: measured afresh.
    loop.build(kRoute, true, &tables);
    std::vector<Vec3> moved = kRoute;
    moved[2].x = std::nextafter(moved[2].x, 0.0f);
    nudged.build(moved, false, &tables);
    EXPECT_EQ(tables.size(), 3u);
    EXPECT_GT(loop.length(), first.length());
    EXPECT_NE(tables.find(moved, false), tables.find(kRoute, false));
    EXPECT_NE(tables.find(kRoute, true), tables.find(kRoute, false));

    // Rebuilding one curve from other points leaves the one that shared its table as it was.
    const float before = second.length();
    first.build({{0, 0, 0}, {0, 0, 5}}, false, &tables);
    EXPECT_EQ(second.length(), before);
    EXPECT_FLOAT_EQ(first.length(), 5);
}

TEST(SplineTablesTest, SpareTablesStayWithinTheirAllowanceAndHeldOnesAreNeverDropped) {
    SplineTables tables;
    {
        ArcLengthSpline curve;
        curve.build(kRoute, false, &tables);
    }
    // No curve uses it now, but a scene built again from the same points will.
    EXPECT_NE(tables.find(kRoute, false), nullptr);

    ArcLengthSpline held;
    const std::vector<Vec3> heldPoints = {{0, 0, 0}, {0, 0, 900}};
    held.build(heldPoints, false, &tables);
    // A path moved every frame makes a new table every frame; the spent ones do not pile up.
    ArcLengthSpline moving;
    std::vector<Vec3> points = kRoute;
    for (int frame = 0; frame < 4000; ++frame) {
        for (Vec3& p : points) p.x += 0.01f;
        moving.build(points, false, &tables);
    }
    EXPECT_LE(tables.keptSamples(), 2 * SplineTables::kSpareSamples + held.sampleCount());
    EXPECT_EQ(tables.find(heldPoints, false).get(), tables.find(heldPoints, false).get());
    ArcLengthSpline again;
    again.build(heldPoints, false, &tables);
    EXPECT_EQ(again.length(), held.length());
    EXPECT_EQ(tables.find(kRoute, false), nullptr) << "the oldest spare goes first";
}

class SharedPathTest : public ::testing::Test, public EngineFixture {};

TEST_F(SharedPathTest, APathInAWorldWithTablesUsesTheCurveMeasuredThere) {
    SplineTables& tables = engine.addService<SplineTables>();
    ArcLengthSpline measured;
    measured.build(kRoute, false, &tables);
    SplinePath* path = nullptr;
    engine.build([&] {
        path = &engine.createObject("Route").addComponent<SplinePath>();
        path->setPoints(kRoute);
    });
    EXPECT_EQ(path->length(), measured.length());
    EXPECT_EQ(tables.size(), 1u);
    // Moved, it is measured again in its new place.
    path->transform().setPosition({0, 0, 7});
    EXPECT_EQ(path->positionAt(0), (Vec3{0, 0, 7}));
    EXPECT_EQ(tables.size(), 2u);
}

}  // namespace
}  // namespace bc::test
