#pragma once
// The level's intro: an opening shot from above the start, a second shot beside the bike and
// the cut-scene camera behind it, switched off when the intro ends (in skip mode the level
// starts at once and the intro closes after 5 s). The intro plays at the cut-scene player's
// speed that the level file gives.
//
// The menu scene hands each intro the rider's model (hidden until the intro shows it), the
// rider's two animators and the gameplay screen's panel, which the intro hides while it runs:
// a player who taps to start during the intro cannot ride off out of its fixed cameras. The
// intro shows the model, never the rider itself, so a rider that has crashed stays down; and it
// shows the panel, never the gameplay canvas, so the level still waits for the tap to start.

#include <vector>

#include "platform/engine/ref.h"

namespace bc {
class Animator;
class CutSceneController;
class GameObject;
}  // namespace bc

namespace bc::scenes {

class LevelFrame;

// Seconds of the whole intro at normal speed: the two shots and the moment the rider is shown.
inline constexpr double kIntroLength = 4.4;

Ref<CutSceneController> buildCutScene(const LevelFrame& frame);

struct IntroHandOver {
    Ref<GameObject> riderModel;
    Ref<Animator> lower, upper;
    std::vector<Ref<GameObject>> hiddenScreens;
};

// Gives the intro of every level in `levels` what it hides and hands over to.
void handOverIntros(const std::vector<Ref<GameObject>>& levels, const IntroHandOver& handOver);

}  // namespace bc::scenes
