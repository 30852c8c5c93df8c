#pragma once
// A ball volume: a centre in the object's own space and a radius scaled by the object's
// largest scale axis, so it stays a ball under uneven scale.

#include "platform/physics/collider.h"

namespace bc {

class SphereCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    // Refuses (with a log line) a centre that is not finite.
    void setCenter(Vec3 center);
    float radius() const { return radius_; }
    // Refuses (with a log line) a negative or non-finite radius.
    void setRadius(float radius);

    WorldShape worldShape() const override;

private:
    Vec3 center_;
    float radius_ = 0.5f;
};

}  // namespace bc
