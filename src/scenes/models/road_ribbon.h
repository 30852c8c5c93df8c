#pragma once
// The road as one smooth ribbon along the route's curve: the asphalt, a kerb each side with
// red and white blocks, a dashed centre line, and where the road runs above the ground an
// embankment under it. The curve is sampled about every metre and every sideways offset is
// taken from the same samples, so neighbouring stretches share their edges exactly: no gap,
// no overlap, no wedge of grass at a bend. On the inside of a bend tighter than an offset, the
// edge waits for the curve instead of folding back over itself.
//
// The ribbon comes in sections, each a few metres long, so the camera skips those behind it.
// Vertices are in a section's own space, round its `origin` (a point of the route).

#include <memory>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/mesh_geometry.h"
#include "scenes/content/path_geometry.h"

namespace bc::scenes::models {

inline constexpr float kRibbonStep = 1.0f;        // metres between samples, about
inline constexpr int kRibbonSectionSteps = 16;    // samples a section spans
inline constexpr float kRoadSurfaceLift = 0.04f;  // the asphalt's top above the route's line
inline constexpr float kKerbWidth = 0.35f;
inline constexpr float kKerbHeight = 0.12f;
inline constexpr float kEmbankmentMargin = 1.0f;  // beyond the kerbs
inline constexpr float kLowestEmbankment = 0.3f;

struct RibbonSection {
    Vec3 origin;
    std::shared_ptr<const MeshGeometry> road, kerbs, kerbBlocks, markings;
    std::shared_ptr<const MeshGeometry> embankment;  // null where the road is on the ground
};

// `halfWidth`: from the route's line to each kerb. An unusable route gives no sections.
std::vector<RibbonSection> roadRibbon(const content::PathGeometry& route, float halfWidth);

}  // namespace bc::scenes::models
