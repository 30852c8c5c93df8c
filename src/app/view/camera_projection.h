#pragma once
// A camera's view of the world as the logical portrait screen sees it: world points to view
// space (x right, y up, z the distance ahead), view space to screen points, and whether a
// sphere can be seen at all. The vertical field of view spans the screen's 844 units.

#include "platform/engine/math.h"

namespace bc {

class Camera;

struct CameraPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
};

class CameraProjection {
public:
    explicit CameraProjection(const CameraPose& pose);
    static CameraProjection of(const Camera& camera);

    Vec3 toView(Vec3 world) const;
    // Only for points in front of the near plane.
    Vec2 toScreen(Vec3 view) const;
    // The screen point of a world point, or nothing when it lies behind the near plane.
    bool project(Vec3 world, Vec2& screen) const;

    // Whether a sphere around a view-space point can be seen at all.
    bool sees(Vec3 view, float radius) const;

    const CameraPose& pose() const { return pose_; }
    float focalLength() const { return focal_; }
    // Turns world directions into view space.
    Quat toCamera() const { return toCamera_; }

private:
    CameraPose pose_;
    Quat toCamera_;
    float focal_ = 1;
};

}  // namespace bc
