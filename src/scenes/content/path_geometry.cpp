#include "scenes/content/path_geometry.h"

#include <cmath>

namespace bc::content {

PathGeometry::PathGeometry(const std::vector<Vec3>& points, bool closed, SplineTables* shared) {
    curve_.build(points, closed, shared);
}

Vec3 PathGeometry::forwardAt(float distance) const {
    Vec3 t = curve_.tangentAt(distance);
    t.y = 0;
    const Vec3 flat = t.normalized();
    return flat.sqrLength() > 0 ? flat : Vec3::forward();
}

Vec3 PathGeometry::rightAt(float distance) const {
    // Left-handed, Y up: facing +z the right is +x; cross(up, forward) gives exactly that.
    return cross(Vec3::up(), forwardAt(distance));
}

Vec3 PathGeometry::placement(float distance, float side, float height) const {
    return positionAt(distance) + rightAt(distance) * side + Vec3::up() * height;
}

PathGeometry::Nearest PathGeometry::nearest(Vec3 point) const {
    Nearest result;
    if (!usable()) return result;
    result.along = curve_.closestDistance(point);
    result.offset = groundDistance(point, positionAt(result.along));
    return result;
}

bool PathGeometry::mayComeWithin(Vec3 point, float reach) const {
    // The box holds the curve's samples; between two samples the curve strays from their
    // chord by far less than this allowance.
    constexpr float kBetweenSamples = 1.0f;
    const float grow = reach + kBetweenSamples;
    const Vec3 low = curve_.boundsMin(), high = curve_.boundsMax();
    return point.x >= low.x - grow && point.x <= high.x + grow && point.z >= low.z - grow &&
           point.z <= high.z + grow;
}

bool PathGeometry::comesWithin(Vec3 point, float reach) const {
    if (!usable()) return nearest(point).offset < reach;
    if (!mayComeWithin(point, reach)) return false;
    // The nearest point that nearest() reports lies on the curve, which strays from the
    // samples' chords by far less than a chord; the margin keeps both shortcuts on the side
    // where the full search would give the same answer.
    const float margin = 1.0f + curve_.longestSampleChord();
    const float near = curve_.groundDistanceToSamples(point, reach + margin);
    if (near >= reach + margin) return false;
    // nearest() searches in three dimensions: only on a path level with the point is the
    // closest chord also the closest one seen from above.
    const bool level = curve_.boundsMin().y == point.y && curve_.boundsMax().y == point.y;
    if (level && near + margin < reach) return true;
    return nearest(point).offset < reach;
}

float groundDistance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace bc::content
