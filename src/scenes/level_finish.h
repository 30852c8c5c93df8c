#pragma once
// The finish: the "WinTrigger" zone across the road, a finish arch over it and the finish
// effect the level script holds, which glows until the rider crosses the line.

#include "platform/engine/ref.h"

namespace bc {
class GameObject;
}

namespace bc::scenes {

class LevelFrame;

// Returns the finish effect (for the level script's `winEffect`).
Ref<GameObject> buildFinish(const LevelFrame& frame);

}  // namespace bc::scenes
