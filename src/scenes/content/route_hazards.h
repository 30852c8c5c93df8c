#pragma once
// When the traffic of a level blocks the rider's way. For every place where a car, pedestrian,
// animal or train can meet the rider, this gives the times at which the mover is in the
// rider's lane, counted from the moment the rider switches it on (its enabler or the train's
// starter), and the time at which a rider who holds the screen all the way is there.
//
// Scenario scripts use it to ride into traffic on purpose or to wait for a gap; the content
// tests use it to keep the first level safe and every later hazard passable. The sizes are
// those of footprints.h; the windows are a little generous, never short.

#include <optional>
#include <string>
#include <vector>

#include "scenes/content/level_layout.h"

namespace bc::content {

struct TimeWindow {
    float from = 0, until = 0;  // seconds
};

struct Hazard {
    std::string source;  // JSON pointer of the mover in its level file: "/traffic/2"
    TrafficType type = TrafficType::Car;
    float routeAt = 0;  // route distance of the meeting point
    // Route distance of the zone that switches the mover on; absent for traffic that runs
    // from the level's start, whose timing depends on when the level was shown.
    std::optional<float> triggerAt;
    std::vector<TimeWindow> blocked;  // the mover in the rider's lane, from the trigger on
    std::optional<float> period;      // looping traffic comes back this often; trains do not
    TimeWindow riderPasses;           // a holding rider in the mover's lane, from the trigger
    bool hitsHoldingRider = false;
};

// `riderSpeed` is the rider's full speed; `horizon` bounds the listed windows (seconds).
std::vector<Hazard> findHazards(const LevelLayout& level, float riderSpeed, float horizon = 60.0f);

}  // namespace bc::content
