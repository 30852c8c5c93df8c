/*
 * Sweeps a route's curve into triangle meshes. The route is sampled at even distances, then each
 * lengthwise line (road, kerb and bank edges, centre dashes) is worked out once for the whole
 * route with one point per sample, and `roadRibbon` stitches neighbouring points into quads,
 * section by section. Index `i` therefore means the same place on the route in the samples and in
 * each line. Sections share the row of points where they meet, so the lines must not be computed
 * per section.
 */
#include "scenes/models/road_ribbon.h"

#include <algorithm>
#include <cmath>

namespace bc::scenes::models {

namespace {

constexpr float kMarkWidth = 0.16f;
constexpr float kMarkLift = 0.01f;   // above the asphalt, so the paint never flickers
constexpr float kBlockLift = 0.01f;  // above the kerb's top
// Counted in samples: with `(i / 2) % 2`, steps 0 and 1 are painted, 2 and 3 bare, 4 and 5 painted
// again.
constexpr int kDashSteps = 2;        // a dash as long as its gap

struct Sample {
    Vec3 centre;  // on the route's line
    Vec3 right;   // on the ground
    Vec3 forward;
};

// Points `offset` to the right of every sample. Where a bend is tighter than the offset, a
// point that would step backwards stays where the last one stood.
std::vector<Vec3> edge(const std::vector<Sample>& samples, float offset) {
    std::vector<Vec3> points;
    points.reserve(samples.size());
    for (const Sample& s : samples) {
        Vec3 p = s.centre + s.right * offset;
        if (!points.empty()) {
            // Only the ground direction counts. On a bend of radius 4 with an offset of 5, one
            // metre along the curve moves the inner point 1 - 5/4 = -0.25 metres, so x and z stay
            // put while y still follows the route. A point is added even then, to keep the indices
            // in step with the samples.
            Vec3 step = p - points.back();
            step.y = 0;
            if (dot(step, s.forward) <= 0) p = Vec3{points.back().x, p.y, points.back().z};
        }
        points.push_back(p);
    }
    return points;
}

// Collects quads for one mesh, with positions relative to `origin_`. Each quad gets four vertices
// of its own, so faces that meet at a kerb's corner keep separate normals and a sharp edge.
class MeshBuilder {
public:
    MeshBuilder(Vec3 origin, size_t quads) : origin_(origin) {
        vertices_.reserve(quads * 4);
        indices_.reserve(quads * 6);
    }

    // A quad from two neighbouring samples' points on two lines (`a` then `b` across), facing
    // `normal` at each sample; wound so that it faces up (or outwards) for the renderer.
    void strip(Vec3 a0, Vec3 b0, Vec3 a1, Vec3 b1, Vec3 n0, Vec3 n1) {
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        vertices_.push_back({a0 - origin_, n0});
        vertices_.push_back({b0 - origin_, n0});
        vertices_.push_back({a1 - origin_, n1});
        vertices_.push_back({b1 - origin_, n1});
        // Counter-clockwise seen from the side the normal points to.
        const Vec3 facing = cross(b0 - a0, a1 - a0);
        static constexpr std::uint32_t kAsGiven[] = {0, 1, 2, 1, 3, 2};
        static constexpr std::uint32_t kFlipped[] = {0, 2, 1, 1, 2, 3};
        // The cross product shows which way the given winding faces; if that opposes the summed
        // normals, both triangles are reversed, so callers may name `a` and `b` in either order.
        const bool flip = dot(facing, n0 + n1) < 0;
        for (std::uint32_t i : flip ? kFlipped : kAsGiven) indices_.push_back(base + i);
    }

    // Moves the buffers out, so it ends the builder's use; ask `empty()` before it.
    std::shared_ptr<const MeshGeometry> done() {
        return MeshGeometry::make(std::move(vertices_), std::move(indices_));
    }
    bool empty() const { return indices_.empty(); }

private:
    Vec3 origin_;
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

Vec3 lifted(Vec3 p, float by) {
    return p + Vec3{0, by, 0};
}

Vec3 grounded(Vec3 p) {
    return {p.x, 0, p.z};
}

std::vector<Sample> samplesOf(const content::PathGeometry& route) {
    const float length = route.length();
    // Rounding up keeps the spacing at or under `kRibbonStep`: 37.4 metres get 38 steps of about
    // 0.98 metres, so 39 samples. The minimum of one keeps the division below valid.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kRibbonStep)));
    std::vector<Sample> samples;
    samples.reserve(static_cast<size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const float at = length * static_cast<float>(i) / static_cast<float>(steps);
        samples.push_back({route.positionAt(at), route.rightAt(at), route.forwardAt(at)});
    }
    return samples;
}

}  // namespace

std::vector<RibbonSection> roadRibbon(const content::PathGeometry& route, float halfWidth) {
    std::vector<RibbonSection> sections;
    // Negated so that a NaN length is turned away along with zero.
    if (!route.usable() || !(route.length() > 0)) return sections;
    const std::vector<Sample> samples = samplesOf(route);
    const float kerbOut = halfWidth + kKerbWidth;
    const float bankOut = kerbOut + kEmbankmentMargin;
    const std::vector<Vec3> roadLeft = edge(samples, -halfWidth),
                            roadRight = edge(samples, halfWidth);
    const std::vector<Vec3> kerbLeft = edge(samples, -kerbOut), kerbRight = edge(samples, kerbOut);
    const std::vector<Vec3> bankLeft = edge(samples, -bankOut), bankRight = edge(samples, bankOut);
    const std::vector<Vec3> markLeft = edge(samples, -kMarkWidth / 2),
                            markRight = edge(samples, kMarkWidth / 2);
    const Vec3 up = Vec3::up();

    const size_t last = samples.size() - 1;
    // 38 steps give sections 0-16, 16-32 and 32-38; `to` is the last row of one section and the
    // first of the next.
    for (size_t from = 0; from < last; from += kRibbonSectionSteps) {
        const size_t to = std::min(last, from + kRibbonSectionSteps);
        RibbonSection section;
        section.origin = samples[(from + to) / 2].centre;
        const size_t steps = to - from;
        // The second arguments only reserve memory. Kerbs take three strips on each of two sides
        // per step, hence six; a section on the ground adds nothing to the bank.
        MeshBuilder road(section.origin, steps), kerbs(section.origin, steps * 6),
            blocks(section.origin, steps), marks(section.origin, steps / 2 + 1),
            bank(section.origin, 0);
        for (size_t i = from; i < to; ++i) {
            const size_t j = i + 1;
            const Sample &s0 = samples[i], &s1 = samples[j];
            const float top = kRoadSurfaceLift, kerbTop = kRoadSurfaceLift + kKerbHeight;
            road.strip(lifted(roadLeft[i], top), lifted(roadRight[i], top),
                       lifted(roadLeft[j], top), lifted(roadRight[j], top), up, up);
            for (float side : {-1.0f, 1.0f}) {
                const auto& inner = side < 0 ? roadLeft : roadRight;
                const auto& outer = side < 0 ? kerbLeft : kerbRight;
                const Vec3 in0 = s0.right * -side, in1 = s1.right * -side;  // towards the road
                kerbs.strip(lifted(inner[i], top), lifted(inner[i], kerbTop), lifted(inner[j], top),
                            lifted(inner[j], kerbTop), in0, in1);
                kerbs.strip(lifted(inner[i], kerbTop), lifted(outer[i], kerbTop),
                            lifted(inner[j], kerbTop), lifted(outer[j], kerbTop), up, up);
                // The outer face runs down to y 0 rather than to the road's height, which closes
                // the side of a road raised too little to get an embankment.
                kerbs.strip(lifted(outer[i], kerbTop), grounded(outer[i]),
                            lifted(outer[j], kerbTop), grounded(outer[j]), -in0, -in1);
                // Every other metre of kerb is painted red.
                if ((i / kDashSteps) % 2 == 0) {
                    blocks.strip(lifted(inner[i], kerbTop + kBlockLift),
                                 lifted(outer[i], kerbTop + kBlockLift),
                                 lifted(inner[j], kerbTop + kBlockLift),
                                 lifted(outer[j], kerbTop + kBlockLift), up, up);
                }
            }
            if ((i / kDashSteps) % 2 == 0) {
                marks.strip(lifted(markLeft[i], top + kMarkLift),
                            lifted(markRight[i], top + kMarkLift),
                            lifted(markLeft[j], top + kMarkLift),
                            lifted(markRight[j], top + kMarkLift), up, up);
            }
            // One raised end is enough: a step from 0.2 up to 0.4 gets its bank. The top runs
            // outwards from the kerb at the route's height, then the side drops straight to the
            // ground.
            if (std::max(s0.centre.y, s1.centre.y) >= kLowestEmbankment) {
                for (float side : {-1.0f, 1.0f}) {
                    const auto& inner = side < 0 ? kerbLeft : kerbRight;
                    const auto& outer = side < 0 ? bankLeft : bankRight;
                    const Vec3 out0 = s0.right * side, out1 = s1.right * side;
                    bank.strip(inner[i], outer[i], inner[j], outer[j], up, up);
                    bank.strip(outer[i], grounded(outer[i]), outer[j], grounded(outer[j]), out0,
                               out1);
                }
            }
        }
        section.road = road.done();
        section.kerbs = kerbs.done();
        section.kerbBlocks = blocks.done();
        section.markings = marks.done();
        if (!bank.empty()) section.embankment = bank.done();
        sections.push_back(std::move(section));
    }
    return sections;
}

}  // namespace bc::scenes::models
