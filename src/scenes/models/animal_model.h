#pragma once
// A four-legged animal (a goat, a sheep, a dog): a woolly body, a head with ears and a snout,
// legs and a tail. Fills `size` centred on the object's origin, facing +z.

#include <cstddef>
#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

void animalModel(Engine& engine, Transform& animal, const std::string& name, Vec3 size,
                 size_t variety);

}  // namespace bc::scenes::models
