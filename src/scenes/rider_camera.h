#pragma once
// The gameplay camera that follows the rider at a fixed offset, and the drop-off point in its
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

// Behind and above the rider, looking down the road.
inline constexpr Vec3 kFollowOffset{0, 7.5f, -10.0f};
inline constexpr float kFollowPitch = 28.0f;

struct FollowCamera {
    Ref<CameraFollow> follow;
    Ref<GameObject> dropOff;  // for the cash collector's `targetPosition`
};

FollowCamera buildFollowCamera(Engine& engine, const Ref<GameObject>& rider);

}  // namespace bc::scenes
