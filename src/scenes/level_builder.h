#pragma once
// Turns the level files into the ten level objects of the menu scene. Each level root
// ("Level1" to "Level10", under "Levels", all switched off until the level flow manager shows
// one) carries the level's own sound, its `LevelScript` (start placement, route, ground colour,
// finish effect) and its level-end judge `Spawner`, and below it everything the level file
// places: the route and road, customers and their zones, the parcel shop and its customers,
// cash pickups and balloons, traffic with the zones that switch it on, trains with their
// starters, hurdles, scenery patches, the finish, the houses along the road and the intro.

#include <vector>

#include "platform/engine/ref.h"
#include "scenes/content/level_layout.h"

namespace bc {
class Engine;
class CutSceneController;
class GameObject;
class LevelScript;
class SplinePath;
class Spawner;
}  // namespace bc

namespace bc::scenes {

struct BuiltLevel {
    Ref<GameObject> root;
    Ref<LevelScript> script;
    Ref<Spawner> spawner;
    Ref<SplinePath> route;
    Ref<CutSceneController> cutScene;
};

// Builds `layout` under `root`, which stays as active as it was. The layout must outlive the
// level (the content outlives every scene built from it): its looks are built from it when the
// level is first shown.
BuiltLevel buildLevel(Engine& engine, GameObject& root, const content::LevelLayout& layout);

// The level roots in level-index order, built from `levels`, each switched off.
std::vector<Ref<GameObject>> buildLevels(Engine& engine,
                                         const std::vector<content::LevelLayout>& levels);

}  // namespace bc::scenes
