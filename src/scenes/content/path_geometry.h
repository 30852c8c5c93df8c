#pragma once
// Distances along a route or a traffic path, measured the way the platform's path follower
// measures them (the same curve through the same points), so a placement "at 120" is where
// the rider is after riding 120 units. Scene builders place zones, customers and props with
// it; the content checks use it for lengths and for how close traffic comes to the route.
//
// Sideways is measured on the ground: `side` is positive to the rider's right.

#include <vector>

#include "platform/engine/math.h"
#include "platform/paths/arc_length_spline.h"
#include "platform/paths/spline_tables.h"

namespace bc::content {

class PathGeometry {
public:
    // Points as the content gives them (world space of the level). A closed path runs from
    // its last point back to the first. With `shared`, a curve already measured there from
    // the same points is used as it stands.
    explicit PathGeometry(const std::vector<Vec3>& points, bool closed = false,
                          SplineTables* shared = nullptr);

    bool usable() const { return curve_.usable(); }
    // The curve's measured table: the same table, the same path (see ArcLengthSpline::table).
    const std::shared_ptr<const ArcLengthSpline::Table>& table() const { return curve_.table(); }
    float length() const { return curve_.length(); }
    bool closed() const { return curve_.closed(); }

    Vec3 positionAt(float distance) const { return curve_.positionAt(distance); }
    // Direction of travel on the ground (unit, y = 0); world forward when the path is flat
    // vertical or unusable.
    Vec3 forwardAt(float distance) const;
    // The rider's right at that distance: forward turned a quarter to the right about world up.
    Vec3 rightAt(float distance) const;
    // The world point `side` to the right of the path at `distance`, raised by `height`.
    Vec3 placement(float distance, float side, float height = 0) const;

    struct Nearest {
        float along = 0;   // distance along this path of the nearest point
        float offset = 0;  // ground distance from the point to the path
    };
    Nearest nearest(Vec3 point) const;
    // False when the point is surely farther than `reach` from the path on the ground (it lies
    // outside the path's bounding box grown by that much); true when it may be nearer.
    bool mayComeWithin(Vec3 point, float reach) const;
    // Exactly `nearest(point).offset < reach`, for a fraction of its price where the point is
    // plainly far from the path (or, on a flat path, plainly on it): the full search runs only
    // for points near the edge of `reach`.
    bool comesWithin(Vec3 point, float reach) const;

private:
    ArcLengthSpline curve_;
};

// The ground distance between two points (heights ignored).
float groundDistance(Vec3 a, Vec3 b);

}  // namespace bc::content
