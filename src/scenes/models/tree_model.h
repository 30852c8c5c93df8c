#pragma once
// A tree: a trunk under two stacked cones of leaves (a round crown every third tree, so a row
// of them does not look stamped). Stands on the object's origin; `size` bounds it whole.

#include <cstddef>
#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

void treeModel(Engine& engine, Transform& tree, const std::string& name, Vec3 size, size_t variety);

}  // namespace bc::scenes::models
