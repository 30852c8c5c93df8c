#pragma once
// How a surface looks, as a value a component can hold and change: the ground's colour per
// level, water whose texture scrolls. A front end reads it from the object's MeshRenderer.

#include <string>

#include "platform/engine/math.h"
#include "platform/engine/visual.h"

namespace bc {

struct Material {
    std::string name;
    Colour colour;
    std::string mainTexture;  // a name the front end resolves; empty for none
    Vec2 mainTextureOffset;
    Vec2 mainTextureScale{1, 1};

    friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace bc
