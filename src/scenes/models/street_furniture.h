#pragma once
// The small things along a street: lamp posts, picket fences, the parcel shop's counter, the
// striped barrier that blocks a road and a flower bed. Each stands on the object's origin and
// faces +z.

#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

inline constexpr float kLampPostHeight = 4.2f;
inline constexpr float kFenceHeight = 0.9f;

void lampPostModel(Engine& engine, Transform& post, const std::string& name);
// A fence `length` long along x.
void fenceModel(Engine& engine, Transform& fence, const std::string& name, float length);
void shopCounterModel(Engine& engine, Transform& shop, const std::string& name);
// Both fill `size` (centred on the origin, as the props' boxes were).
void barrierModel(Engine& engine, Transform& barrier, const std::string& name, Vec3 size);
void flowerBedModel(Engine& engine, Transform& bed, const std::string& name, Vec3 size);

}  // namespace bc::scenes::models
