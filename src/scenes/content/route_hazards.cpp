/*
 * Works out, for each traffic mover and train, the times at which its body is in the rider's lane
 * and whether a rider at full speed is there too. findHazards describes each mover as a Motion;
 * addHazards gets the stretches of its path near the route from routeApproaches, widens each into
 * a Lane and samples the Motion against it in steps of kTimeStep. Times count from the mover's
 * trigger, or from zero at the route's start if it has none.
 */
#include "scenes/content/route_hazards.h"

#include <algorithm>
#include <cmath>

#include "scenes/content/footprints.h"
#include "scenes/content/path_geometry.h"
#include "scenes/content/route_approaches.h"

namespace bc::content {

namespace {

// Fine enough that a pedestrian's half-second in the lane shows, coarse enough to stay cheap.
constexpr float kTimeStep = 0.01f;

// Where a mover's middle is along its own path, t seconds after it was switched on.
struct Motion {
    float start = 0;
    float speed = 0;
    float length = 0;
    bool loops = true;  // traffic starts over; a train stops at the end of its track

    // With length 40, start 5 and speed 10, t = 4 gives s = 45: looping traffic is then at 5, a
    // train stays at 40.
    float at(float t) const {
        const float s = start + speed * t;
        if (!loops) return std::min(s, length);
        // fmod by zero would give NaN.
        if (length <= 0) return 0;
        return std::fmod(s, length);
    }
};

struct Lane {
    float enter = 0, leave = 0;  // the mover's middle between these: its body is in the lane
    bool closed = false;
    float length = 0;

    // With length 100 and a lane from -5 to 8, s = 97 is held because 97 - 100 = -3. The s +
    // length case serves a lane widened past the path's end: from 90 to 104, s = 2 counts as 102.
    bool holds(float s) const {
        if (s >= enter && s <= leave) return true;
        // On a closed path a stretch over the start is given with enter below 0.
        return closed && ((s - length >= enter && s - length <= leave) ||
                          (s + length >= enter && s + length <= leave));
    }
};

std::vector<TimeWindow> blockedWindows(const Motion& motion, const Lane& lane, float horizon) {
    std::vector<TimeWindow> windows;
    bool open = false;
    const int steps = static_cast<int>(std::ceil(horizon / kTimeStep));
    for (int i = 0; i <= steps; ++i) {
        // Taken from the step number rather than summed, so rounding errors do not pile up over
        // thousands of steps.
        const float t = static_cast<float>(i) * kTimeStep;
        const bool in = lane.holds(motion.at(t));
        if (in && !open) windows.push_back({t, t});
        if (in) windows.back().until = t;
        open = in;
    }
    return windows;
}

bool blockedDuring(const Motion& motion, const Lane& lane, TimeWindow window) {
    // The mover is not running before its trigger, so negative times are left out; a window that
    // ends before 0 gives false.
    const float from = std::max(0.0f, window.from);
    for (float t = from; t <= window.until; t += kTimeStep) {
        if (lane.holds(motion.at(t))) return true;
    }
    return false;
}

void addHazards(std::vector<Hazard>& out, const PathGeometry& route, std::string source,
                TrafficType type, const Footprint& body, const PathGeometry& path,
                const Motion& motion, std::optional<float> triggerAt, float riderSpeed,
                float horizon) {
    // Two bodies side by side touch when their middles are half of each width apart.
    const float reach = kRiderFootprint.width / 2 + body.width / 2;
    const float alongReach = kRiderFootprint.length / 2 + body.width / 2;
    for (const RouteApproach& a : routeApproaches(route, path, reach)) {
        Hazard h;
        h.source = source;
        h.type = type;
        h.routeAt = a.routeAt;
        h.triggerAt = triggerAt;
        // Motion follows the mover's middle, so its front arrives half a body length early and its
        // back leaves as much later: a stretch from 10 to 14 and a body 4 long give 8 to 16.
        const Lane lane{a.pathFrom - body.length / 2, a.pathTo + body.length / 2, path.closed(),
                        path.length()};
        if (motion.loops && motion.speed > 0) h.period = motion.length / motion.speed;
        // With the trigger at 30, routeFrom 50, alongReach 2 and speed 10, the rider arrives (50 -
        // 2 - 30) / 10 = 1.8 seconds after the trigger.
        const float base = triggerAt.value_or(0.0f);
        h.riderPasses = {(a.routeFrom - alongReach - base) / riderSpeed,
                         (a.routeTo + alongReach - base) / riderSpeed};
        // Reaches at least a second past the rider's passage, so a hazard late on a long route
        // still lists the windows around it.
        h.blocked = blockedWindows(motion, lane, std::max(horizon, h.riderPasses.until + 1));
        h.hitsHoldingRider = blockedDuring(motion, lane, h.riderPasses);
        out.push_back(std::move(h));
    }
}

}  // namespace

std::vector<Hazard> findHazards(const LevelLayout& level, float riderSpeed, float horizon) {
    std::vector<Hazard> hazards;
    const PathGeometry route(level.route);
    // riderSpeed is a divisor in addHazards, so zero must not get that far.
    if (!route.usable() || riderSpeed <= 0) return hazards;
    for (size_t i = 0; i < level.traffic.size(); ++i) {
        const TrafficMover& mover = level.traffic[i];
        const PathGeometry path(mover.path, mover.closed);
        const Motion motion{mover.startOffset, mover.speed, path.length(), true};
        addHazards(hazards, route, "/traffic/" + std::to_string(i), mover.type,
                   moverFootprint(mover.type), path, motion, mover.enablerAt, riderSpeed, horizon);
    }
    for (size_t i = 0; i < level.trains.size(); ++i) {
        const Train& train = level.trains[i];
        const PathGeometry track(train.track);
        const Motion motion{0, train.speed, track.length(), false};
        addHazards(hazards, route, "/trains/" + std::to_string(i), TrafficType::Train,
                   moverFootprint(TrafficType::Train, train.cars), track, motion, train.starterAt,
                   riderSpeed, horizon);
    }
    return hazards;
}

}  // namespace bc::content
