#pragma once
// The sizes the content assumes for the rider, the traffic and the zones on the route. The
// content checks and the hazard timings are computed with them, so scene builders give the
// colliders these sizes; then "the car blocks the crossing from 3.6 s to 4.4 s" is true.

#include "scenes/content/level_layout.h"

namespace bc::content {

struct Footprint {
    float length = 1;  // along the direction of travel
    float width = 1;   // across it
};

inline constexpr Footprint kRiderFootprint{1.8f, 1.2f};
inline constexpr float kTrainCarLength = 8.0f;

inline Footprint moverFootprint(TrafficType type, int trainCars = 1) {
    switch (type) {
        case TrafficType::Car:
            return {4.4f, 2.0f};
        case TrafficType::Human:
            return {0.6f, 0.6f};
        case TrafficType::Animal:
            return {1.4f, 0.7f};
        case TrafficType::Train:
            return {kTrainCarLength * static_cast<float>(trainCars), 3.0f};
    }
    return {1, 1};
}

// Zones on the route (checkpoints, pickups, enablers, starters, the finish) are boxes this
// wide across the route, centred on it, so the rider always passes through them.
inline constexpr float kZoneHalfWidth = 2.0f;
// Pickups (cash, balloons) farther than this from the route cannot be collected: the rider
// does not steer.
inline constexpr float kCollectReach = kZoneHalfWidth;
// Traffic whose path stays farther than this from the route never touches the rider or a
// zone on the route; props beside the route keep at least this far out.
inline constexpr float kRouteClearance = 4.0f;

}  // namespace bc::content
