// Answers kept across scene builds: only ever for the very same curves and measure, so each is
// what working it out afresh gives, and never more than the memo's bound.

#include "scenes/curve_memo.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/paths/spline_tables.h"
#include "scenes/content/content.h"
#include "scenes/content/content_fixture.h"
#include "scenes/content/footprints.h"

namespace bc::scenes {
namespace {

// Checks the memo for route searches against searches done afresh, and its limit on kept entries
// against a count of the work done. Each lookup passes a callable that counts its own runs, so a
// kept answer shows as a count that did not move. Results are compared field by field with exact
// equality, since a kept answer must be the very same values and not merely close ones.
void expectSame(const std::vector<content::RouteApproach>& a,
                const std::vector<content::RouteApproach>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].pathFrom, b[i].pathFrom);
        EXPECT_EQ(a[i].pathTo, b[i].pathTo);
        EXPECT_EQ(a[i].routeAt, b[i].routeAt);
        EXPECT_EQ(a[i].closest, b[i].closest);
    }
}

TEST(CurveMemoTest, EveryShippedMoverGetsWhatAFreshSearchFinds) {
    SplineTables tables;
    RouteApproachMemo memo;
    int searches = 0;
    const auto& levels = content::testing::loadedShippedContent().levels;
    for (int pass = 0; pass < 2; ++pass) {  // the second pass is the menu loading again
        for (const content::LevelLayout& level : levels) {
            // The geometry is built again in each pass from the shared tables, so the second pass
            // stays free of searches just if equal points lead back to the entry kept before.
            const content::PathGeometry route(level.route, false, &tables);
            for (const content::TrafficMover& mover : level.traffic) {
                const content::PathGeometry path(mover.path, mover.closed, &tables);
                // Two reaches for the same pair of curves: an answer kept for 1.0 must not be
                // returned for 2.5.
                for (float reach : {1.0f, 2.5f}) {
                    const auto fresh = content::routeApproaches(route, path, reach);
                    expectSame(memo.find(route.table(), path.table(), reach,
                                         [&] {
                                             ++searches;
                                             return content::routeApproaches(route, path, reach);
                                         }),
                               fresh);
                }
            }
        }
        if (pass == 0) {
            // Equal counts mean that each search left one entry and that none was dropped to make
            // room.
            EXPECT_EQ(static_cast<size_t>(searches), memo.size());
        }
    }
    EXPECT_EQ(static_cast<size_t>(searches), memo.size()) << "the second load searched again";
}

TEST(CurveMemoTest, KeepsNoMoreThanItsBoundDroppingTheLeastRecentlyUsed) {
    SplineTables tables;
    CurveMemo<int> memo;
    std::vector<content::PathGeometry> curves;
    for (size_t i = 0; i < CurveMemo<int>::kKept + 10; ++i) {
        // A different x for each curve keeps the keys apart, so no two curves can share an answer.
        const float x = static_cast<float>(i);
        curves.emplace_back(std::vector<Vec3>{{x, 0, 0}, {x, 0, 10}}, false, &tables);
    }
    int work = 0;
    auto answer = [&](size_t i) {
        return memo.find(curves[i].table(), nullptr, 1.0f, [&] {
            ++work;
            return static_cast<int>(i);
        });
    };
    for (size_t i = 0; i < CurveMemo<int>::kKept; ++i) answer(i);
    EXPECT_EQ(answer(0), 0);  // used again, so the next to go is curve 1
    EXPECT_EQ(work, static_cast<int>(CurveMemo<int>::kKept));
    // One curve past the bound: the memo is full, so this lookup must push out exactly one entry.
    answer(CurveMemo<int>::kKept);
    EXPECT_EQ(memo.size(), CurveMemo<int>::kKept);
    answer(0);
    EXPECT_EQ(work, static_cast<int>(CurveMemo<int>::kKept) + 1) << "curve 0 was kept";
    // Curve 1 gives the right answer again, but at the price of one more run of the work.
    EXPECT_EQ(answer(1), 1);
    EXPECT_EQ(work, static_cast<int>(CurveMemo<int>::kKept) + 2) << "curve 1 had gone";
}

}  // namespace
}  // namespace bc::scenes
