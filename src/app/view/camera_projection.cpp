/*
 * Projects world points through a pinhole camera onto the portrait canvas. The constructor repairs
 * the pose's field of view and clip distances once, and the other methods rely on that without
 * checking again. project runs a point through toView and toScreen, while sees takes a point
 * already in view space.
 */
#include "app/view/camera_projection.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"

namespace bc {

namespace {

// A field of view outside this range cannot be projected sensibly; it is clamped.
constexpr float kNarrowestView = 1, kWidestView = 170;

}  // namespace

CameraProjection::CameraProjection(const CameraPose& pose)
    : pose_(pose), toCamera_(pose.rotation.normalized().inverse()) {
    // Clamping cannot mend a NaN, so a non-finite angle is replaced first. An angle of 60 gives a
    // focal length of 422 / tan(30°), about 731.
    float fov = std::isfinite(pose_.fieldOfView) ? pose_.fieldOfView : 60;
    fov = clamp(fov, kNarrowestView, kWidestView);
    focal_ = (kCanvasHeight / 2) / std::tan(fov * kDegToRad / 2);
    // The near distance is settled first because the far check builds on it. Keeping it at 0.01 or
    // more means project never divides by a zero depth.
    if (!std::isfinite(pose_.nearClip) || pose_.nearClip < 0.01f) pose_.nearClip = 0.01f;
    if (!std::isfinite(pose_.farClip) || pose_.farClip <= pose_.nearClip)
        pose_.farClip = pose_.nearClip + 1000;
}

CameraProjection CameraProjection::of(const Camera& camera) {
    const Transform& t = camera.gameObject().transform();
    return CameraProjection(CameraPose{t.position(), t.rotation(), camera.fieldOfView,
                                       camera.nearClipPlane, camera.farClipPlane});
}

Vec3 CameraProjection::toView(Vec3 world) const {
    return toCamera_ * (world - pose_.position);
}

Vec2 CameraProjection::toScreen(Vec3 view) const {
    // At focal length 731 the view point (1, 1, 10) lands 73 units right of the centre and 73
    // above it; y is subtracted because screen y grows downwards.
    return {kCanvasWidth / 2 + view.x / view.z * focal_,
            kCanvasHeight / 2 - view.y / view.z * focal_};
}

bool CameraProjection::project(Vec3 world, Vec2& screen) const {
    const Vec3 v = toView(world);
    // On false, `screen` is left as it was. True does not mean on the canvas: neither its edges
    // nor the far plane are tested.
    if (v.z < pose_.nearClip) return false;
    screen = toScreen(v);
    return true;
}

bool CameraProjection::sees(Vec3 view, float radius) const {
    if (view.z + radius < pose_.nearClip || view.z - radius > pose_.farClip) return false;
    const float f = focal_;
    const float halfWidth = kCanvasWidth / 2, halfHeight = kCanvasHeight / 2;
    // Distances to the four side planes of the view, outward positive.
    const float lw = std::sqrt(f * f + halfWidth * halfWidth);
    const float lh = std::sqrt(f * f + halfHeight * halfHeight);
    // With focal length 731, a centre at (4, 0, 10) lies (2924 - 1950) / 757, about 1.3, outside
    // the right plane: radius 1 is rejected, radius 2 is kept.
    if ((f * view.x - halfWidth * view.z) / lw > radius) return false;
    if ((-f * view.x - halfWidth * view.z) / lw > radius) return false;
    if ((f * view.y - halfHeight * view.z) / lh > radius) return false;
    if ((-f * view.y - halfHeight * view.z) / lh > radius) return false;
    return true;
}

}  // namespace bc
