#pragma once
// A route in the world: the component on a path object that the rider and the traffic follow.
//
// Control points are given in the path object's local space, so a route authored once moves,
// turns and scales with its object (a level that is placed elsewhere keeps its route under
// it). Every query answers in world space. The distance table is built lazily, on the first
// query after the points or the object's world placement changed, so a path that never moves
// pays for it once.
//
// A path with fewer than two distinct points cannot be followed: it logs one line the first
// time it is asked, answers with its one point (or its object's position) and a length of 0,
// and followers on it stay put.

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/paths/arc_length_spline.h"

namespace bc {

class SplinePath : public Component {
public:
    // Refuses (with a log line, changing nothing) points that are not finite numbers.
    bool setPoints(std::vector<Vec3> localPoints);
    const std::vector<Vec3>& points() const { return points_; }
    // A closed path runs from the last point back to the first; distances wrap around it.
    void setClosed(bool closed);
    bool closed() const { return closed_; }

    bool usable() const { return curve().usable(); }
    float length() const { return curve().length(); }
    // Distances are clamped to [0, length] on an open path and wrapped on a closed one.
    Vec3 positionAt(float distance) const;
    Vec3 tangentAt(float distance) const;      // unit, in world space
    CurvePoint pointAt(float distance) const;  // both, for the price of one look-up
    // The same, starting the look-up where `cursor` says the last one landed.
    CurvePoint pointAt(float distance, ArcLengthSpline::Cursor& cursor) const;
    // Distance along the path of the path point nearest to a world point.
    float closestDistance(Vec3 worldPoint) const;

private:
    const ArcLengthSpline& curve() const;

    std::vector<Vec3> points_;
    bool closed_ = false;

    // The world-space table and the placement it was built for.
    mutable ArcLengthSpline curve_;
    mutable bool stale_ = true;
    mutable bool warned_ = false;
    mutable Vec3 builtPosition_;
    mutable Quat builtRotation_;
    mutable Vec3 builtScale_;
    // The world stamp the placement was last found equal to the built one at (0: none).
    mutable uint64_t checkedStamp_ = 0;
};

}  // namespace bc
