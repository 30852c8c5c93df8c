#pragma once
// Turns the follow camera with the rider's heading. The follow camera keeps a fixed offset and
// leaves its rotation alone, which frames the road only while the route runs one way; where a
// route bends, the road ahead (and the traffic on it) would drift off the narrow portrait
// screen. This turns both the follow's offset and the camera about the world's up axis so the
// rider stays framed from behind, easing into a new heading instead of snapping at every bend.
// It snaps whenever the follow starts again, so the first frame of a ride is framed already.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {

class CameraFollow;

class RouteHeadingCamera : public Component {
public:
    Ref<CameraFollow> follow;
    Vec3 offset;      // behind and above the rider, for a rider heading north (+z)
    float pitch = 0;  // degrees down from the horizon
    // How fast the camera catches up with a new heading: the share of the turn left after a
    // second is e^-catchUp.
    float catchUp = 3.0f;

    // The yaw that frames a rider facing `forward` (degrees about world up; 0 is north).
    static float headingOf(Vec3 forward, float fallback);
    // One frame's easing from `current` to `target` yaw, the short way round.
    static float easedYaw(float current, float target, float catchUp, float dt);

protected:
    void LateUpdate() override;

private:
    void place(float yaw);

    float yaw_ = 0;
    bool following_ = false;
    EulerTurn tilt_;  // the pitch rarely changes, so its turn is kept
};

}  // namespace bc
