#pragma once
// Scrolling water: the renderer's main texture slides sideways with game time.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class MeshRenderer;

class WaterOffSet : public Component {
public:
    float scrollSpeed = 0.5f;
    Ref<MeshRenderer> rend;

protected:
    void Update() override;
};

}  // namespace bc
