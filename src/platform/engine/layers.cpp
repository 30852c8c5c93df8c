/*
 * Looks up layer names and numbers in one fixed table, where a name's index is its number.
 */
#include "platform/engine/layers.h"

#include <array>

namespace bc {

namespace {
constexpr std::array<std::string_view, kLayerCount> kNames = {
    "Default",      "TransparentFX", "Ignore Raycast", "",        "Water",  "UI", "", "",
    "PlayerBullet", "Player",        "Enemy",          "Traffic", "Ground", "",   "", "",
};
}

int layerFromName(std::string_view name) {
    // Unnamed layers are stored as empty text, so an empty name would otherwise match layer 3.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (kNames[i] == name) return i;
    }
    return -1;
}

std::string_view layerName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return kNames[layer];
}

}  // namespace bc
