// The curve itself: that it goes through its points, that distance along it is honest, and
// that awkward point lists still give a sane curve.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/paths/arc_length_spline.h"

namespace bc::test {
namespace {

// Unevenly spaced, with a sharp turn: where a parameter-based walk would speed up and slow down.
const std::vector<Vec3> kWiggle = {{0, 0, 0},  {1, 0, 3},        {8, 0, 4},
                                   {9, 0, -5}, {9.5f, 0, -5.2f}, {20, 0, 0}};

float dist(Vec3 a, Vec3 b) {
    return distance(a, b);
}

TEST(ArcLengthSpline, PassesThroughEveryControlPoint) {
    ArcLengthSpline curve;
    ASSERT_EQ(curve.build(kWiggle, false), kWiggle.size());
    EXPECT_NEAR(dist(curve.positionAt(0), kWiggle.front()), 0, 1e-4);
    EXPECT_NEAR(dist(curve.positionAt(curve.length()), kWiggle.back()), 0, 1e-4);
    for (Vec3 p : kWiggle) {
        EXPECT_NEAR(dist(curve.positionAt(curve.closestDistance(p)), p), 0, 2e-3)
            << p.x << "," << p.z;
    }
}

TEST(ArcLengthSpline, EqualDistanceStepsCoverEqualGround) {
    ArcLengthSpline curve;
    curve.build(kWiggle, false);
    const int steps = 400;
    const float step = curve.length() / steps;
    float walked = 0, worst = 0;
    Vec3 previous = curve.positionAt(0);
    for (int i = 1; i <= steps; ++i) {
        const Vec3 here = curve.positionAt(step * static_cast<float>(i));
        const float chord = dist(previous, here);
        worst = std::max(worst, std::fabs(chord - step));
        walked += chord;
        previous = here;
    }
    EXPECT_LT(worst, step * 0.01f);
    EXPECT_NEAR(walked, curve.length(), curve.length() * 1e-3f);
}

TEST(ArcLengthSpline, CollinearPointsGiveAStraightLineMeasuredInUnits) {
    // Uneven spacing on one line: the distance along the curve is the x coordinate.
    ArcLengthSpline curve;
    curve.build({{0, 0, 0}, {2, 0, 0}, {10, 0, 0}}, false);
    EXPECT_NEAR(curve.length(), 10, 1e-3);
    for (float d : {0.0f, 0.5f, 1.9f, 2.0f, 3.3f, 7.25f, 10.0f}) {
        const Vec3 p = curve.positionAt(d);
        EXPECT_NEAR(p.x, d, 2e-3) << d;
        EXPECT_NEAR(p.y, 0, 1e-5);
        EXPECT_NEAR(p.z, 0, 1e-5);
        EXPECT_NEAR(curve.tangentAt(d).x, 1, 1e-4) << d;
    }
}

TEST(ArcLengthSpline, CloseNeighboursDoNotMakeTheCurveOvershoot) {
    // A long run ending in two points very close together: with evenly spaced knots the curve
    // would swing far past the corner; with centripetal knots it stays near the polygon.
    const std::vector<Vec3> points = {{0, 0, 0}, {10, 0, 0}, {10.2f, 0, 0.2f}, {10.2f, 0, 10}};
    ArcLengthSpline curve;
    curve.build(points, false);
    float mostX = 0;
    for (float d = 0; d <= curve.length(); d += 0.01f)
        mostX = std::max(mostX, curve.positionAt(d).x);
    EXPECT_LT(mostX, 10.4f);
}

TEST(ArcLengthSpline, OutOfRangeDistancesClampOnOpenCurvesAndWrapOnClosedOnes) {
    const std::vector<Vec3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    ArcLengthSpline open, loop;
    open.build(square, false);
    loop.build(square, true);
    EXPECT_NEAR(dist(open.positionAt(-5), square.front()), 0, 1e-4);
    EXPECT_NEAR(dist(open.positionAt(open.length() + 5), square.back()), 0, 1e-4);
    EXPECT_GT(loop.length(), open.length());
    EXPECT_NEAR(dist(loop.positionAt(loop.length()), square.front()), 0, 1e-3);
    EXPECT_NEAR(dist(loop.positionAt(loop.length() + 3), loop.positionAt(3)), 0, 1e-3);
    EXPECT_NEAR(dist(loop.positionAt(-3), loop.positionAt(loop.length() - 3)), 0, 1e-3);
    EXPECT_NEAR(dist(loop.positionAt(NAN), square.front()), 0, 1e-4);
}

// A follower's cursor starts each look-up where the last one landed: whatever it holds (the
// place just before, one far behind, one from another curve), the answer must be the very bits
// of a search of the whole table, at the samples' own distances too.
TEST(ArcLengthSpline, ACursorGivesTheAnswersOfAFullSearch) {
    ArcLengthSpline other;
    other.build({{0, 0, 0}, {1, 0, 0}}, false);
    auto same = [](Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        ArcLengthSpline curve;
        curve.build(kWiggle, closed);
        const float length = curve.length();
        std::vector<float> distances;
        for (int i = -20; i <= 420; ++i) distances.push_back(length * static_cast<float>(i) / 400);
        for (int i = 400; i >= 0; i -= 7) distances.push_back(length * static_cast<float>(i) / 400);
        for (int i = 0; i < 50; ++i)
            distances.push_back(length * static_cast<float>((i * 37) % 50) / 50);
        const auto& samples = curve.table()->samples;
        for (size_t k = 0; k < samples.size(); k += 3) distances.push_back(samples[k].distance);
        ArcLengthSpline::Cursor cursor;
        ArcLengthSpline::Cursor foreign;
        other.pointAt(1, foreign);
        foreign.sample += 100000;
        for (float d : distances) {
            const CurvePoint walked = curve.pointAt(d, cursor);
            ArcLengthSpline::Cursor stale = foreign;
            const CurvePoint strayed = curve.pointAt(d, stale);
            const Vec3 position = curve.positionAt(d), tangent = curve.tangentAt(d);
            EXPECT_TRUE(same(walked.position, position) && same(walked.tangent, tangent)) << d;
            EXPECT_TRUE(same(strayed.position, position) && same(strayed.tangent, tangent)) << d;
        }
    }
}

TEST(ArcLengthSpline, ClosestDistanceFindsTheNearestStretch) {
    ArcLengthSpline curve;
    curve.build({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, false);
    struct Case {
        Vec3 point;
        float expected;
    };
    for (Case c : {Case{{3, 5, 0}, 3}, Case{{-4, 0, 1}, 0}, Case{{25, 0, 0}, 20},
                   Case{{12.5f, 0, -7}, 12.5f}}) {
        EXPECT_NEAR(curve.closestDistance(c.point), c.expected, 2e-3) << c.point.x;
    }
}

TEST(ArcLengthSpline, DegeneratePointListsStayQueryable) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        size_t distinct;
        Vec3 answer;
    };
    const std::vector<Case> cases = {
        {"none", {}, 0, {0, 0, 0}},
        {"one", {{1, 2, 3}}, 1, {1, 2, 3}},
        {"one repeated", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3.00001f}}, 1, {1, 2, 3}},
        {"one with a stray non-number", {{1, 2, 3}, {NAN, 0, 0}}, 1, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ArcLengthSpline curve;
        EXPECT_EQ(curve.build(c.points, false), c.distinct) << c.name;
        EXPECT_FALSE(curve.usable()) << c.name;
        EXPECT_EQ(curve.length(), 0) << c.name;
        EXPECT_EQ(curve.positionAt(4), c.answer) << c.name;
        EXPECT_EQ(curve.tangentAt(4), Vec3::forward()) << c.name;
        EXPECT_EQ(curve.closestDistance({5, 5, 5}), 0) << c.name;
    }
}

TEST(ArcLengthSpline, RepeatedPointsAreMergedNotTurnedIntoKinks) {
    ArcLengthSpline withRepeats, clean;
    withRepeats.build({{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 5}, {10, 0, 5}}, false);
    clean.build({{0, 0, 0}, {5, 0, 0}, {10, 0, 5}}, false);
    EXPECT_EQ(withRepeats.distinctPointCount(), 3u);
    EXPECT_NEAR(withRepeats.length(), clean.length(), 1e-4);
    for (float d = 0; d < clean.length(); d += 0.7f) {
        EXPECT_NEAR(dist(withRepeats.positionAt(d), clean.positionAt(d)), 0, 1e-4);
        EXPECT_GT(withRepeats.tangentAt(d).length(), 0.99f);
    }
}

}  // namespace
}  // namespace bc::test
