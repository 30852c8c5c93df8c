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
    const Vec3 position = t.position();
    const Quat rotation = t.rotation();
    const Vec3 scale = t.lossyScale();
    if (!stale_ && position == builtPosition_ && rotation == builtRotation_ &&
        scale == builtScale_) {
        return curve_;
    }
    std::vector<Vec3> world;
    world.reserve(points_.size());
    for (Vec3 p : points_) world.push_back(t.transformPoint(p));
    const size_t distinct = curve_.build(world, closed_, engine().service<SplineTables>());
    builtPosition_ = position;
    builtRotation_ = rotation;
    builtScale_ = scale;
    stale_ = false;
    if (distinct < 2 && !warned_) {
        warned_ = true;
        log().warn(str("path '", name(), "' has ", distinct,
                       " distinct point(s); a path needs two, so nothing can follow it"));
    }
    return curve_;
}

Vec3 SplinePath::positionAt(float distance) const {
    const ArcLengthSpline& c = curve();
    if (c.distinctPointCount() == 0) return transform().position();
    return c.positionAt(distance);
}

Vec3 SplinePath::tangentAt(float distance) const {
    const ArcLengthSpline& c = curve();
    if (!c.usable()) return transform().forward();
    return c.tangentAt(distance);
}

CurvePoint SplinePath::pointAt(float distance) const {
    const ArcLengthSpline& c = curve();
    if (!c.usable()) return {positionAt(distance), tangentAt(distance)};
    return c.pointAt(distance);
}

float SplinePath::closestDistance(Vec3 worldPoint) const {
    return curve().closestDistance(worldPoint);
}

}  // namespace bc
