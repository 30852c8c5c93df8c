/*
 * Creates the camera object with its view, a component that follows the rider and one that handles
 * the heading, and hangs a cash bag in front of it. The bag is a child of the camera, so it keeps
 * its place in the view while the camera moves.
 */
#include "scenes/rider_camera.h"

#include "platform/engine/engine.h"
#include "platform/world/camera.h"
#include "run/camera_follow.h"
#include "run/route_heading_camera.h"
#include "scenes/level_pieces.h"

namespace bc::scenes {

FollowCamera buildFollowCamera(Engine& engine, const Ref<GameObject>& rider) {
    // Named after the scene registry's field that holds it.
    GameObject& camera = engine.createObject("cameraFollow");
    camera.visual() = {Shape::None, Vec3::zero(), {}, "camera"};
    // The starting pose is the one that suits an unturned rider at the origin.
    camera.transform().setPosition(kFollowOffset);
    camera.transform().setEulerAngles({kFollowPitch, 0, 0});
    Camera& view = camera.addComponent<Camera>();
    view.fieldOfView = kFollowFieldOfView;
    view.farClipPlane = 600;
    CameraFollow& follow = camera.addComponent<CameraFollow>();
    follow.player = rider;
    follow.offset = kFollowOffset;
    RouteHeadingCamera& heading = camera.addComponent<RouteHeadingCamera>();
    // The heading component works through the follow component, so that one is added first. Both
    // take their offset from `kFollowOffset`, which keeps them in agreement.
    heading.follow = follow;
    heading.offset = kFollowOffset;
    heading.pitch = kFollowPitch;

    // Up and to the right in the view, where the gameplay screen shows the cash counter.
    GameObject& bag =
        localPiece(engine, camera.transform(), "CashDropOff",
                   Visual{Shape::Sphere, {0.6f, 0.6f, 0.6f}, {0.95f, 0.8f, 0.2f, 1}, "cash bag"},
                   {2.2f, 2.4f, 7.0f});
    GameObject& target = localPiece(engine, bag.transform(), "targetPosition",
                                    Visual{Shape::None, Vec3::zero(), {}, "drop-off"});
    return {Ref<CameraFollow>(follow), Ref<GameObject>(target)};
}

}  // namespace bc::scenes
