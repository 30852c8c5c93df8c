#pragma once
// A point of view a front end can draw the scene from. The game switches cameras on and off
// (an intro shot, then the follow camera); which one is shown is decided here, not by the
// front end: the enabled camera with the highest depth, and among equal depths the one
// enabled last, so switching a camera on shows it.
//
// Answering "which camera is current" needs the CameraRegistry service on the engine; a
// front end or the scene set-up adds it before building scenes.

#include "platform/engine/component.h"
#include "platform/engine/visual.h"

namespace bc {

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Colour backgroundColour{0.19f, 0.3f, 0.47f, 1};

    bool isCurrent() const;
    // The camera to draw from, or nullptr when none is enabled (or no registry is installed).
    static Camera* current(const Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bc
