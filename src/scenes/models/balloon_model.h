#pragma once
// A balloon on its string: drawn under the balloon's own object (the round part), the knot
// and the string hanging `stringLength` below it.

#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

void balloonModel(Engine& engine, Transform& balloon, const std::string& name, float size,
                  float stringLength, Colour colour);

}  // namespace bc::scenes::models
