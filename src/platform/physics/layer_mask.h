#pragma once
// Bit sets of physics layers, so a query can name the layers it cares about in one value.

#include <cstdint>

#include "platform/engine/layers.h"

namespace bc {

using LayerMask = uint32_t;

constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

// The mask holding one layer; empty for a layer number outside 0..31.
constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? (LayerMask{1} << layer) : LayerMask{0};
}

constexpr bool maskHasLayer(LayerMask mask, int layer) {
    return (mask & layerBit(layer)) != 0;
}

}  // namespace bc
