/*
 * Spins the model every frame at rotationSpeed; Start saves the configured speed as the base that
 * pointer movement multiplies.
 */
#include "menu/guns_display_ui.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"

namespace bc {

void GunsDisplayUI::Start() {
    initialRotationSpeed = rotationSpeed;
    rotationCenter = transform().position();
}

void GunsDisplayUI::Update() {
    const Input* input = engine().service<Input>();
    if (input && input->pointerHeld()) rotationX = input->mouseX();
    // With a base of 30, a movement of 2 gives 60 degrees per second.
    if (rotationX > 0) rotationSpeed = rotationX * initialRotationSpeed;
    // About the world's up axis through the model's own position.
    const float degrees = rotationSpeed * engine().time().deltaTime();
    transform().setRotation(Quat::angleAxis(degrees, Vec3::up()) * transform().rotation());
}

void GunsDisplayUI::OnMouseDown() {
    isRotating = false;
}

void GunsDisplayUI::OnMouseDrag() {
    // Unlike Update, this accepts leftward movement: -1 on a base of 30 gives -30.
    rotationSpeed = initialRotationSpeed * rotationX;
    transform().rotate({0, rotationSpeed * engine().time().deltaTime(), 0});
}

}  // namespace bc
