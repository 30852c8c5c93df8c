#pragma once
// Where a traffic path comes close to the route. The content checks use it to keep traffic
// away from the finish and from train starters; the hazard timings use it to find where a
// mover can meet the rider.

#include <vector>

#include "scenes/content/path_geometry.h"

namespace bc::content {

// One stretch of a path that runs within `reach` of the route (on the ground).
struct RouteApproach {
    float pathFrom = 0, pathTo = 0;    // distances along the path where it is within reach
    float routeFrom = 0, routeTo = 0;  // route distances those path points are nearest to
    float routeAt = 0;                 // route distance of the closest point
    float closest = 0;                 // the smallest ground offset from the route
};

// Samples the path every kApproachStep units. On a closed path a stretch that runs over the
// path's start is reported once, with pathFrom below 0.
inline constexpr float kApproachStep = 0.25f;
std::vector<RouteApproach> routeApproaches(const PathGeometry& route, const PathGeometry& path,
                                           float reach);

}  // namespace bc::content
