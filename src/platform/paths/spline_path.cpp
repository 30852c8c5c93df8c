/*
 * Answers position, tangent and distance queries along a route, in world space. The setters only
 * store their input and mark the table stale; the work waits for curve(), which each query goes
 * through. That method rebuilds the table when the input has changed or the object's placement no
 * longer equals the one it was built for. The cached state is mutable, so a const query can write
 * to it.
 */
#include "platform/paths/spline_path.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/paths/spline_tables.h"

namespace bc {

bool SplinePath::setPoints(std::vector<Vec3> localPoints) {
    for (size_t i = 0; i < localPoints.size(); ++i) {
        const Vec3 p = localPoints[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            log().warn(str("path '", name(), "': point ", i,
                           " is not a finite position; the points are left unchanged"));
            return false;
        }
    }
    points_ = std::move(localPoints);
    stale_ = true;
    // A new set of points that is again too short earns its own warning; setClosed() leaves this
    // flag alone.
    warned_ = false;
    return true;
}

void SplinePath::setClosed(bool closed) {
    if (closed == closed_) return;
    closed_ = closed;
    stale_ = true;
}

const ArcLengthSpline& SplinePath::curve() const {
    const Transform& t = transform();
    // The placement has not been worked out anew since it was last found to be the built one.
    const uint64_t stamp = t.worldStamp();
    if (!stale_ && stamp == checkedStamp_) return curve_;
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    const Vec3 scale = t.lossyScale();
    auto isBuilt = [&] {
        return position == builtPosition_ && rotation == builtRotation_ && scale == builtScale_;
    };
    // The stamp moved but the placement came out the same, so the table still holds. Adopting the
    // new stamp lets the next query return at the test above.
    if (!stale_ && isBuilt()) {
        checkedStamp_ = stamp;
        return curve_;
    }
    std::vector<Vec3> world;
    world.reserve(points_.size());
    // Points are transformed before they are measured, so distances are in world units even under
    // a scale that differs by axis.
    for (Vec3 p : points_) world.push_back(t.transformPoint(p));
    const size_t distinct = curve_.build(world, closed_, engine().service<SplineTables>());
    builtPosition_ = position;
    builtRotation_ = rotation;
    builtScale_ = scale;
    stale_ = false;
    checkedStamp_ = isBuilt() ? stamp : 0;  // a placement that is not a number is checked again
    if (distinct < 2 && !warned_) {
        warned_ = true;
        log().warn(str("path '", name(), "' has ", distinct,
                       " distinct point(s); a path needs two, so nothing can follow it"));
    }
    return curve_;
}

Vec3 SplinePath::positionAt(float distance) const {
    const ArcLengthSpline& c = curve();
    // One distinct point is enough for a position, while a tangent needs a usable curve, so the
    // two fallbacks test different things.
    if (c.distinctPointCount() == 0) return transform().position();
    return c.positionAt(distance);
}

Vec3 SplinePath::tangentAt(float distance) const {
    const ArcLengthSpline& c = curve();
    if (!c.usable()) return transform().forward();
    return c.tangentAt(distance);
}

CurvePoint SplinePath::pointAt(float distance) const {
    ArcLengthSpline::Cursor fromTheStart;
    return pointAt(distance, fromTheStart);
}

CurvePoint SplinePath::pointAt(float distance, ArcLengthSpline::Cursor& cursor) const {
    const ArcLengthSpline& c = curve();
    // The two calls choose their fallbacks separately, and the cursor is left untouched.
    if (!c.usable()) return {positionAt(distance), tangentAt(distance)};
    return c.pointAt(distance, cursor);
}

float SplinePath::closestDistance(Vec3 worldPoint) const {
    return curve().closestDistance(worldPoint);
}

}  // namespace bc
