#pragma once
// The level's route and the road drawn along it: the path the rider follows (a SplinePath with
// a PathController, held by the level script), the placement the rider starts from, and the
// road as one ribbon along the same curve, hills included, cut into sections (`RoadPieceN`).

#include "platform/engine/ref.h"

namespace bc {
class GameObject;
class SplinePath;
}  // namespace bc

namespace bc::scenes {

class LevelFrame;

struct RouteObjects {
    Ref<SplinePath> route;
    Ref<GameObject> start;  // where the rider starts, facing along the route
};

RouteObjects buildRoute(const LevelFrame& frame);

}  // namespace bc::scenes
