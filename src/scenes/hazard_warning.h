#pragma once
// Puts a warning sign over a mover that can meet the rider: an exclamation mark above it,
// shown by its `HazardWarningMark` while it heads for the road. Movers whose path never comes
// near the route get none.

#include <string>

#include "platform/engine/math.h"
#include "scenes/content/footprints.h"
#include "scenes/content/path_geometry.h"

namespace bc {
class GameObject;
}

namespace bc::scenes {

class LevelFrame;

// `path` is the mover's own path in world points; `signAt` the sign's place in the mover's
// space (above its leading end).
void addHazardWarning(const LevelFrame& frame, GameObject& mover, const content::PathGeometry& path,
                      const content::Footprint& body, Vec3 signAt);

}  // namespace bc::scenes
