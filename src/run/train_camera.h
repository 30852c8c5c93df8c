#pragma once
// A look-at camera for train scenes: turns smoothly toward a point fixed in the target's own
// axes (ahead of a locomotive, above a crossing) without moving itself.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {

class TrainCamera : public Component {
public:
    Ref<GameObject> target;
    Vec3 offset;  // in the target's right, up and forward axes
    float speed = 1.0f;

    // Where the camera aims this frame: the target's position plus the offset in its axes.
    Vec3 aimPoint() const;

protected:
    void LateUpdate() override;
};

}  // namespace bc
