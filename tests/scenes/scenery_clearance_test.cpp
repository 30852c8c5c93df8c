// Scenery keeps its room from the road and the traffic with a shortcut that must never change
// an answer: every spot the town builder tries on the shipped levels, and a dense band around
// each path where the answer flips, gets the same verdict as the full nearest-point search.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "scenes/content/content.h"
#include "scenes/content/content_fixture.h"
#include "scenes/content/path_geometry.h"
#include "scenes/level_scenery.h"
#include "scenes/scenery_clearance.h"

namespace bc::scenes {
namespace {

using content::PathGeometry;

const content::Content& shipped() {
    return content::testing::loadedShippedContent();
}

// Spots beside `along` every `step`, at the builder's own sides and across the road, and with
// `band` at sides packed around the edge of `room`, where a sloppy shortcut would be caught.
std::vector<Vec3> spotsBeside(const PathGeometry& along, float step, float room, bool band) {
    std::vector<float> sides = {kTreeSide, kHouseSide, 30.0f, 0.0f, room / 2, 2 * room};
    for (float d = -1.5f; band && d <= 1.5f; d += 0.1f) sides.push_back(room + d);
    std::vector<Vec3> spots;
    for (float at = kSceneryStep / 2; at < along.length(); at += step) {
        for (float side : sides) {
            for (float sign : {-1.0f, 1.0f}) {
                Vec3 spot = along.placement(at, sign * side);
                spot.y = 0;
                spots.push_back(spot);
            }
        }
    }
    return spots;
}

int disagreements(const PathGeometry& path, const std::vector<Vec3>& spots, float room, int& near) {
    int wrong = 0;
    for (Vec3 spot : spots) {
        const bool exact = path.nearest(spot).offset < room;
        near += exact;
        if (path.comesWithin(spot, room) != exact) ++wrong;
    }
    return wrong;
}

TEST(SceneryClearanceTest, TheShortcutAnswersAsTheFullSearchOnEveryShippedPath) {
    for (size_t index = 0; index < shipped().levels.size(); ++index) {
        const content::LevelLayout& level = shipped().levels[index];
        SCOPED_TRACE(testing::Message() << "level " << index + 1);
        const PathGeometry route(level.route);
        // The route's own spots, tested against the route and against every traffic path
        // and track (which they cross), as the builder tests them.
        const std::vector<Vec3> spots = spotsBeside(route, kSceneryStep, kRoadRoom, true);
        int near = 0;
        EXPECT_EQ(disagreements(route, spots, kRoadRoom, near), 0);
        EXPECT_GT(near, 0) << "the band must reach the road, or it proves nothing";
        std::vector<PathGeometry> paths;
        for (const auto& mover : level.traffic) paths.emplace_back(mover.path, mover.closed);
        for (const auto& train : level.trains) paths.emplace_back(train.track);
        for (const PathGeometry& path : paths) {
            int nearPath = 0;
            EXPECT_EQ(disagreements(path, spotsBeside(route, kSceneryStep, kRoadRoom, false),
                                    kTrafficRoom, nearPath),
                      0);
            EXPECT_EQ(disagreements(path, spotsBeside(path, kSceneryStep, kTrafficRoom, true),
                                    kTrafficRoom, nearPath),
                      0);
        }
    }
}

TEST(SceneryClearanceTest, AClimbingOrUnusablePathFallsBackToTheFullSearch) {
    // A hill and a bridge: the closest point in three dimensions is not the closest seen from
    // above, so the shortcut may only rule spots out, never in.
    const PathGeometry hill({{0, 0, 0}, {0, 6, 20}, {0, 12, 40}, {0, 0, 60}});
    const PathGeometry lone({{3, 0, 3}});
    std::vector<Vec3> spots;
    for (float x = -14; x <= 14; x += 0.25f) {
        for (float z = -10; z <= 70; z += 2.5f) spots.push_back({x, 0, z});
    }
    int near = 0;
    EXPECT_EQ(disagreements(hill, spots, kRoadRoom, near), 0);
    EXPECT_GT(near, 0);
    EXPECT_EQ(disagreements(lone, spots, kRoadRoom, near), 0);
}

}  // namespace
}  // namespace bc::scenes
