#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace bc {

void SphereCollider::setCenter(Vec3 center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        log().warn(
            str("sphere collider on '", name(), "': centre is not finite; kept the old one"));
        return;
    }
    center_ = center;
    shapeChanged();
}

void SphereCollider::setRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0) {
        log().warn(str("sphere collider on '", name(), "': radius ", radius,
                       " must be finite and not negative; kept ", radius_));
        return;
    }
    radius_ = radius;
    shapeChanged();
}

WorldShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const float largest = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const Vec3 centre =
        center_ == Vec3{} ? t.position() : t.position() + t.rotation() * scaled(center_, s);
    return WorldShape::sphere(centre, radius_ * largest);
}

}  // namespace bc
