#pragma once
// The start-up of one level object: when the level first runs it becomes the registry's current
// level script, puts the rider on the level's start placement, hands it the level's route,
// switches it on and tints the ground with the level's colour.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "run/colour32.h"

namespace bc {

class GameObject;
class SplinePath;

class LevelScript : public Component {
public:
    Ref<GameObject> playerStartPosition;   // where the rider starts (position and rotation)
    Ref<SplinePath> playerComputerScript;  // the level's route
    Colour32 planeColor;                   // the ground colour of this level
    Ref<GameObject> winEffect;             // finish effect, switched off at the finish

protected:
    void Start() override;
};

}  // namespace bc
