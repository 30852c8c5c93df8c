// The road ribbon on every shipped route: one surface with no gap and no overlap, so a bend
// shows neither a notch of grass on its outside nor a doubled wedge on its inside, and each
// section takes up exactly where the one before it ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scenes/content/content.h"
#include "scenes/content/content_fixture.h"
#include "scenes/level_pieces.h"
#include "scenes/models/road_ribbon.h"

namespace bc::scenes::models {
namespace {

const content::Content& shipped() {
    return content::testing::loadedShippedContent();
}

struct Triangle {
    Vec3 a, b, c;
    // Twice the area seen from above, positive when it faces up.
    float upwardArea() const { return (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z); }
    bool covers(Vec3 p) const {
        const float area = upwardArea();
        if (std::fabs(area) < 1e-9f) return false;
        const Triangle ab{a, b, p}, bc{b, c, p}, ca{c, a, p};
        const float slack = -1e-4f * std::fabs(area);
        return ab.upwardArea() * area >= slack && bc.upwardArea() * area >= slack &&
               ca.upwardArea() * area >= slack;
    }
};

std::vector<Triangle> trianglesOf(const RibbonSection& s, const MeshGeometry& mesh) {
    std::vector<Triangle> out;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        out.push_back({s.origin + v[i[t]].position, s.origin + v[i[t + 1]].position,
                       s.origin + v[i[t + 2]].position});
    }
    return out;
}

TEST(RoadRibbonTest, EachRouteIsCoveredOnceEdgeToEdgeWithSectionsThatMeet) {
    const float half = kRoadWidth / 2;
    for (const content::LevelLayout& level : shipped().levels) {
        SCOPED_TRACE(str("level ", level.index + 1));
        const content::PathGeometry route(level.route);
        const std::vector<RibbonSection> sections = roadRibbon(route, half);
        ASSERT_FALSE(sections.empty());
        std::vector<std::vector<Triangle>> road;
        double area = 0;
        for (const RibbonSection& s : sections) {
            ASSERT_TRUE(s.road && s.kerbs && s.kerbBlocks && s.markings);
            road.push_back(trianglesOf(s, *s.road));
            for (const Triangle& t : road.back()) {
                // A folded edge would turn a triangle face down: an overlap.
                EXPECT_GE(t.upwardArea(), -1e-6f);
                area += t.upwardArea() / 2;
            }
        }
        // Neither notched nor doubled: the asphalt's area is the route's length times its
        // width, the bends' inside and outside making up for each other.
        EXPECT_NEAR(area, route.length() * kRoadWidth, route.length() * kRoadWidth * 0.01);

        // Sections meet exactly: the last row of one is the first of the next.
        for (size_t k = 0; k + 1 < sections.size(); ++k) {
            const auto& end = road[k];
            const auto& start = road[k + 1];
            ASSERT_GE(end.size(), 2u);
            ASSERT_GE(start.size(), 2u);
            // Every corner of the next section's first row is a corner of this one's last row.
            std::vector<Vec3> lastRow = {end[end.size() - 2].a, end[end.size() - 2].b,
                                         end[end.size() - 2].c, end.back().a,
                                         end.back().b,          end.back().c};
            int shared = 0;
            for (const Vec3 corner : {start[0].a, start[0].b, start[0].c}) {
                shared += std::any_of(lastRow.begin(), lastRow.end(),
                                      [&](Vec3 p) { return distance(p, corner) < 1e-3f; });
            }
            EXPECT_EQ(shared, 2) << "sections " << k << " and " << k + 1 << " do not meet";
        }

        // Every point of the road, edge to edge, lies on the asphalt, at the road's height.
        const float sectionLength = route.length() / static_cast<float>(sections.size());
        int missed = 0;
        for (float at = 0; at <= route.length(); at += 0.5f) {
            for (float side : {-half + 0.05f, -half / 2, 0.0f, half / 2, half - 0.05f}) {
                const Vec3 p = route.placement(at, side);
                const auto near = static_cast<size_t>(at / sectionLength);
                bool covered = false;
                for (size_t k = near > 0 ? near - 1 : 0; k <= near + 1 && k < road.size(); ++k) {
                    covered =
                        covered || std::any_of(road[k].begin(), road[k].end(),
                                               [&](const Triangle& t) { return t.covers(p); });
                }
                if (!covered && ++missed <= 3) {
                    ADD_FAILURE() << "no asphalt at " << at << " m, " << side << " m to the side";
                }
            }
        }
        EXPECT_EQ(missed, 0);
    }
}

TEST(RoadRibbonTest, ATightBendKeepsItsInsideEdgeFromFoldingBack) {
    // A hairpin tighter than the road is wide.
    const content::PathGeometry route({{0, 0, 0}, {0, 0, 10}, {2, 0, 12}, {4, 0, 10}, {4, 0, 0}});
    const std::vector<RibbonSection> sections = roadRibbon(route, kRoadWidth / 2);
    ASSERT_FALSE(sections.empty());
    for (const RibbonSection& s : sections) {
        for (const Triangle& t : trianglesOf(s, *s.road)) EXPECT_GE(t.upwardArea(), -1e-6f);
    }
    EXPECT_TRUE(roadRibbon(content::PathGeometry({}), kRoadWidth / 2).empty());
}

}  // namespace
}  // namespace bc::scenes::models
