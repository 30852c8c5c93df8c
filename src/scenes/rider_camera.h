#pragma once
// The gameplay camera that follows the rider from behind, and the drop-off point in its
// view that the cash flies to at the finish (its parent, a cash bag under the camera, pulses
// as each pile lands).

#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {
class CameraFollow;
class Engine;
class GameObject;
}  // namespace bc

namespace bc::scenes {

// Behind and above the rider, looking down the road, turned with the rider's heading. High
// and wide enough that traffic coming at the road shows on the narrow portrait screen well
// before it is in the rider's way (the hazard sight check measures this on every level).
inline constexpr Vec3 kFollowOffset{0, 10.0f, -11.0f};
inline constexpr float kFollowPitch = 34.0f;
inline constexpr float kFollowFieldOfView = 66.0f;

struct FollowCamera {
    Ref<CameraFollow> follow;
    Ref<GameObject> dropOff;  // for the cash collector's `targetPosition`
};

FollowCamera buildFollowCamera(Engine& engine, const Ref<GameObject>& rider);

}  // namespace bc::scenes
