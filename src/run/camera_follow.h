#pragma once
// The gameplay camera: keeps a fixed offset to the rider so the route scrolls under a steady
// view. Its rotation is authored and left alone. The last one created is `instance`, so the
// level and the menus can switch following off and on.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {

class Camera;

class CameraFollow : public Component {
public:
    static inline Ref<CameraFollow> instance;

    Ref<GameObject> player;  // the placement followed
    Vec3 offset;
    bool followPlayer = false;
    float damping = 0;  // a scene setting the follow does not use
    Ref<Camera> cameraComponent;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace bc
