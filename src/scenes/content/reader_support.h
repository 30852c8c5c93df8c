#pragma once
// Small pieces shared by the file readers: copying a checked value into a field, points in
// the two forms the files use, and the text forms of settings.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "scenes/content/json_node.h"

namespace bc::content {

// Copies a checked value into its field; a value that failed its check leaves the default.
template <class T, class U>
bool take(std::optional<T> value, U& field) {
    if (!value) return false;
    field = std::move(*value);
    return true;
}

// Coordinates beyond this are a typo, not a town.
inline constexpr float kWorldLimit = 10000.0f;

// A ground point [x, z] or [x, z, y] (y defaults to 0).
std::optional<Vec3> readGroundPoint(const Node& node);
// A point in space {"x": .., "y": .., "z": ..}.
std::optional<Vec3> readSpacePoint(const Node& node);
// A list of ground points, at least two, each at least kMinPointSpacing from the one before.
inline constexpr float kMinPointSpacing = 0.5f;
std::optional<std::vector<Vec3>> readPointList(const Node& node);

bool isHexText(std::string_view text, size_t length);
bool isColourText(std::string_view text);  // "#rrggbb"

}  // namespace bc::content
