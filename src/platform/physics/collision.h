#pragma once
// What a solid contact tells each of the two objects about the other.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace bc {

struct Collision {
    Ref<Collider> collider;      // the other collider
    Ref<GameObject> gameObject;  // its object
    Ref<Rigidbody> rigidbody;    // its body; empty when it has none
    // The receiver's velocity minus the other's, when the contact began. A kinematic body
    // counts with its velocity field (game code moves it, so that is usually zero).
    Vec3 relativeVelocity;
    Vec3 contactPoint;
    // Unit, pointing from the other toward the receiver.
    Vec3 normal;
};

}  // namespace bc
