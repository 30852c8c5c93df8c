#pragma once
// Physics layers by name and number.

#include <string_view>

namespace bc {

constexpr int kLayerCount = 32;

// The layer's number, or -1 when no layer has that name.
int layerFromName(std::string_view name);
// The layer's name, or "" for an unnamed or out-of-range layer.
std::string_view layerName(int layer);

}  // namespace bc
