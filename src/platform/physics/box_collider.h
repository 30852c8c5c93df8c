#pragma once
// A box volume: a centre and a size in the object's own space, turned and scaled with it.

#include "platform/physics/collider.h"

namespace bc {

class BoxCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    // Refuses (with a log line) a centre that is not finite.
    void setCenter(Vec3 center);
    Vec3 size() const { return size_; }
    // Refuses (with a log line) a negative or non-finite size.
    void setSize(Vec3 size);

    WorldShape worldShape() const override;

private:
    Vec3 center_;
    Vec3 size_ = Vec3::one();
    // The last shape placed from a new turn, and that turn: its axes serve while it lasts.
    mutable WorldShape axesShape_;
    mutable Quat axesTurn_;
    mutable bool axesKnown_ = false;
};

}  // namespace bc
