/*
 * Gathers everything scenery must keep away from in a level, then tests single spots against it.
 * clearancesOf does the gathering once; the two tests only read the result, and the route is
 * passed in separately.
 */
#include "scenes/scenery_clearance.h"

#include "platform/paths/spline_tables.h"
#include "scenes/level_frame.h"

namespace bc::scenes {

bool Clearances::clear(const content::PathGeometry& route, Vec3 spot) const {
    return clearOfTrafficAndProps(spot) && !route.comesWithin(spot, kRoadRoom);
}

bool Clearances::clearOfTrafficAndProps(Vec3 spot) const {
    for (const Vec3& prop : props) {
        // The comparison is strict: a prop exactly 5 away still leaves the spot clear.
        if (content::groundDistance(prop, spot) < kPropRoom) return false;
    }
    for (const auto& path : paths) {
        // A path that is not usable is passed over and blocks nothing.
        if (path.usable() && path.comesWithin(spot, kTrafficRoom)) return false;
    }
    return true;
}

Clearances clearancesOf(const LevelFrame& frame) {
    const content::LevelLayout& level = frame.layout();
    Clearances c;
    SplineTables* shared = frame.engine().service<SplineTables>();
    c.paths.reserve(level.traffic.size() + level.trains.size());
    for (const auto& mover : level.traffic) c.paths.emplace_back(mover.path, mover.closed, shared);
    for (const auto& train : level.trains) c.paths.emplace_back(train.track, false, shared);
    // Placements are given along the route with a side; frame.beside turns them into the positions
    // that spots are compared with.
    auto add = [&](const content::Placement& p) { c.props.push_back(frame.beside(p.at, p.side)); };
    for (const auto& x : level.checkpoints) add(x.place);
    if (level.parcelPickUp) add(level.parcelPickUp->place);
    for (const auto& x : level.parcelReceivers) add(x.place);
    for (const auto& x : level.hurdles) add(x.place);
    for (const auto& x : level.patches) add(x.place);
    return c;
}

}  // namespace bc::scenes
