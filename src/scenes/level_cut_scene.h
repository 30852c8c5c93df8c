#pragma once
// The level's intro: an opening shot from above the start, a second shot beside the bike and
// the cut-scene camera behind it, switched off when the intro ends (in skip mode the level
// starts at once and the intro closes after 5 s). The intro plays at the cut-scene player's
// speed that the level file gives.
//
// The intro leaves the rider and the screens alone: the level's start-up shows the rider, and
// the gameplay screen comes with the menu's tap to start. An intro that switched the rider on
// when it ends could bring back a rider that has crashed meanwhile, and one that showed the
// gameplay screen would start the level without the tap.

#include "platform/engine/ref.h"

namespace bc {
class CutSceneController;
}

namespace bc::scenes {

class LevelFrame;

// Seconds of the whole intro at normal speed: the two shots and the moment the rider is shown.
inline constexpr double kIntroLength = 4.4;

Ref<CutSceneController> buildCutScene(const LevelFrame& frame);

}  // namespace bc::scenes
