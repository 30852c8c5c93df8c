#pragma once
// A car: a body with bumpers' lights, a cabin set back on it with a windscreen, a rear window
// and side glass, and four wheels. Fills `size` (width, height, length) centred on the
// object's origin, facing +z.

#include <cstddef>
#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

void carModel(Engine& engine, Transform& car, const std::string& name, Vec3 size, Colour paint);

// The paint of the `n`th car: a taxi is yellow whatever its place.
Colour carPaint(const std::string& label, size_t n);

}  // namespace bc::scenes::models
