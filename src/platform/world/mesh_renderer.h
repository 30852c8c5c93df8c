#pragma once
// What a world object is drawn with: its material. Components change the material in
// place (`renderer.material.colour = ...`); a front end drawing an object with a renderer
// takes the colour and texture placement from here rather than from the object's plain
// visual descriptor. A disabled renderer is not drawn.

#include "platform/engine/component.h"
#include "platform/world/material.h"

namespace bc {

class MeshRenderer : public Component {
public:
    Material material;

    // Whether a front end should draw it this frame.
    bool visible() const { return isActiveAndEnabled(); }
};

}  // namespace bc
