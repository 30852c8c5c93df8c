#pragma once
// A train's carriage: a painted body with a cream band of windows down each side, a rounded
// roof and two bogies of wheels; the locomotive adds a driver's windscreen and a headlight.
// Fills `size` centred on the object's origin, facing +z. The rails: two steel bars on a bed.

#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

void carriageModel(Engine& engine, Transform& car, const std::string& name, Vec3 size,
                   bool locomotive);
// The bars along the bed's length, on top of a bed `height` thick centred on the origin.
void railsModel(Engine& engine, Transform& bed, const std::string& name, float length,
                float height);

}  // namespace bc::scenes::models
