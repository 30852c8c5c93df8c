#pragma once
// A colour as level content authors it: four 8-bit channels. Renderers take float channels, so
// the conversion lives next to the type.

#include <cstdint>

#include "platform/engine/visual.h"

namespace bc {

struct Colour32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    // Each channel divided by 255.
    Colour toColour() const { return Colour{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend bool operator==(Colour32, Colour32) = default;
};

}  // namespace bc
