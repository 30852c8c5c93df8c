#pragma once
// The town around the route: the ground the whole scene stands on (one plane under every
// level, tinted by the level that starts) and simple houses and trees along each level's road,
// kept clear of the road, of every traffic path and of the props beside the road.

#include <vector>

#include "platform/engine/ref.h"
#include "scenes/content/level_layout.h"

namespace bc {
class Engine;
class MeshRenderer;
}  // namespace bc

namespace bc::scenes {

class LevelFrame;

// Spacing of the scenery along the road, and how far from the road it stands.
inline constexpr float kSceneryStep = 16.0f;
inline constexpr float kTreeSide = 13.0f;
inline constexpr float kHouseSide = 18.0f;

// The ground under all of `levels`, for the scene registry's `planeColor`.
Ref<MeshRenderer> buildGround(Engine& engine, const std::vector<content::LevelLayout>& levels);

void buildScenery(const LevelFrame& frame);

}  // namespace bc::scenes
