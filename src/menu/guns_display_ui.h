#pragma once
// Turns the armory's 3D gun model: an endless spin about the world's up axis, sped up by a
// rightward swipe (a leftward or still pointer keeps the last speed, so the model never stops),
// and a drag on the model that turns it about its own up axis.
//
// The model is a world object, so the screen puts a touch area over it (ModelTouchArea) that
// hands presses and drags on to OnMouseDown and OnMouseDrag.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace bc {

class GunsDisplayUI : public Component {
public:
    bool isRotating = true;    // cleared by a press on the model; not read otherwise
    float rotationSpeed = 30;  // degrees per second
    float initialRotationSpeed = 0;
    Vec3 rotationCenter;  // the model's position when first run; not used afterwards
    float rotationX = 0;  // the pointer's horizontal movement this frame ("Mouse X")

    // A press on the model.
    void OnMouseDown();
    // The pointer drags on the model.
    void OnMouseDrag();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace bc
