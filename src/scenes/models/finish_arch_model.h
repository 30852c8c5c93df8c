#pragma once
// The finish: two striped posts either side of the road under a chequered banner, and the
// sparkle over it that shows the way until the rider crosses. Built on the arch's object (on
// the road, facing along it); `span` is the distance between the posts' middles.

#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

inline constexpr float kArchHeight = 4.5f;
inline constexpr float kArchPostWidth = 0.4f;

void finishArchModel(Engine& engine, Transform& arch, const std::string& name, float span);
// The sparkle's pieces round its object: a soft glow with confetti about it.
void finishSparkleModel(Engine& engine, Transform& effect, const std::string& name, float span);

}  // namespace bc::scenes::models
