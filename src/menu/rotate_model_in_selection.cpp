/*
 * Each frame picks either the automatic or the pointer's turn and adds it to the model's current
 * yaw.
 */
#include "menu/rotate_model_in_selection.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"

namespace bc {

void RotateModelInSelection::Update() {
    const Input* input = engine().service<Input>();
    const float automatic = autoSensitivityX * kAutoDegreesPerSecond * engine().time().deltaTime();
    float step = automatic;
    if (input && (input->pointerHeld() || input->touchCount() > 0)) {
        inputX = input->mouseX();
        // Not scaled by frame time, unlike the automatic step: 2 units of movement give 2 * -4 =
        // -8 degrees.
        if (inputX != 0) step = inputX * manualSensitivityX;
    } else {
        inputX = 0;
    }
    rotationX += step;
    targetVector = transform().eulerAngles();  // each angle in 0-360
    targetVector.y += rotationX;
    transform().setEulerAngles(targetVector);
    // The turn is now in the transform; keeping it here would add it again next frame.
    rotationX = 0;
}

}  // namespace bc
