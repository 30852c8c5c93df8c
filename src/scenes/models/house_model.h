#pragma once
// A town house: painted walls, a gable roof, a door and two windows on the side that faces
// +z (the road). Sits on the object's origin; `size` is the whole house, roof included.

#include <cstddef>
#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

// `variety` picks the walls' and the roof's colours.
void houseModel(Engine& engine, Transform& house, const std::string& name, Vec3 size,
                size_t variety);

}  // namespace bc::scenes::models
