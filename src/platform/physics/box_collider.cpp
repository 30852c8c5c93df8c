/*
 * Places a box given in the object's space into the world. The setters refuse bad values before
 * storing anything, then call shapeChanged() so that the next placedShape() asks worldShape()
 * again. worldShape() works out the centre and extents on each call but reuses the axes while the
 * rotation is unchanged.
 */
#include "platform/physics/box_collider.h"

#include <cmath>
#include <cstring>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace bc {

namespace {
bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void BoxCollider::setCenter(Vec3 center) {
    if (!finite(center)) {
        log().warn(str("box collider on '", name(), "': centre is not finite; kept the old one"));
        return;
    }
    center_ = center;
    shapeChanged();
}

void BoxCollider::setSize(Vec3 size) {
    // A NaN passes the sign tests, since comparing it with 0 is false, so the finite check is
    // needed too. A size of zero is accepted.
    if (!finite(size) || size.x < 0 || size.y < 0 || size.z < 0) {
        log().warn(str("box collider on '", name(), "': size (", size.x, ", ", size.y, ", ", size.z,
                       ") must be finite and not negative; kept the old one"));
        return;
    }
    size_ = size;
    shapeChanged();
}

WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const Quat rotation = t.rotation();
    const Vec3 half = scaled(size_, scale) * 0.5f;
    const Vec3 centre = t.position() + rotation * scaled(center_, scale);
    // A negative scale would give negative extents: size 2 at scale -3 gives a half of -3, stored
    // as 3. The centre above keeps the sign, so a mirrored offset lands on the other side.
    const Vec3 halfExtents{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    // Most boxes that move only slide: the axes of the last turn (to the bit) still hold.
    if (!axesKnown_ || std::memcmp(&rotation, &axesTurn_, sizeof rotation) != 0) {
        axesShape_ = WorldShape::box(centre, rotation, halfExtents);
        axesTurn_ = rotation;
        axesKnown_ = true;
        return axesShape_;
    }
    // Only the kind and axes of the copy are still good; its centre and extents belong to an
    // earlier placement.
    WorldShape shape = axesShape_;
    shape.centre = centre;
    shape.halfExtents = halfExtents;
    return shape;
}

}  // namespace bc
