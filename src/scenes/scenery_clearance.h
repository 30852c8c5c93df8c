#pragma once
// Where scenery may stand: away from the road (other stretches of a winding route included),
// from every traffic path and train track, and from the props beside the road.

#include <vector>

#include "platform/engine/math.h"
#include "scenes/content/path_geometry.h"

namespace bc::scenes {

class LevelFrame;

// Room kept between a piece of scenery's middle and the road, a traffic path or a prop.
inline constexpr float kRoadRoom = 9.0f;
inline constexpr float kTrafficRoom = 6.0f;
inline constexpr float kPropRoom = 5.0f;

struct Clearances {
    std::vector<content::PathGeometry> paths;  // traffic paths and train tracks
    std::vector<Vec3> props;                   // customers, shop, hurdles, patches

    // Whether `spot` (on the ground) keeps its room from all of them and from `route`. The
    // cheapest tests come first: the answer is the same in any order.
    bool clear(const content::PathGeometry& route, Vec3 spot) const;
    // The same without the road, for what stands at the road's edge on purpose.
    bool clearOfTrafficAndProps(Vec3 spot) const;
};

Clearances clearancesOf(const LevelFrame& frame);

}  // namespace bc::scenes
