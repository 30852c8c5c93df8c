#pragma once
// The level's route and the road drawn along it: the path the rider follows (a SplinePath with
// a PathController, held by the level script), the placement the rider starts from, and flat
// road pieces that follow the same curve, hills included.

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

// Road pieces are about this long; a curve is drawn as a chain of short straight pieces.
inline constexpr float kRoadPieceLength = 10.0f;

RouteObjects buildRoute(const LevelFrame& frame);

}  // namespace bc::scenes
