#pragma once
// The level's intro cut scene: the opening camera for 1.5 s, a second camera for 2.6 s, then the
// rider and its animations appear, and 0.3 s later the screens come back, the level objects are
// switched on and the cut scene removes itself. In skip mode (`IsCutscene`) the level objects come
// on at once and the cut scene is closed after 5 s. All waits are game time.

#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bc {

class GameObject;

class CutSceneController : public Component {
public:
    static constexpr int LowerParameter = Animator::stringToHash("Lower");
    static constexpr int UpperParameter = Animator::stringToHash("Upper");

    // Game seconds of each stretch of the cut scene.
    static constexpr double kOpeningShot = 1.5;
    static constexpr double kSecondShot = 2.6;
    static constexpr double kRiderShown = 0.3;
    static constexpr float kSkipModeClose = 5.0f;

    // Indices into `Cameras`.
    static constexpr int kOpeningCamera = 0;
    static constexpr int kSecondCamera = 1;
    static constexpr int kCutSceneCamera = 2;

    Ref<Animator> Lower;                         // bool "Lower"
    Ref<Animator> Upper;                         // bool "Upper"
    Ref<GameObject> Player;                      // the rider shown after the cut scene
    std::vector<Ref<GameObject>> CanvasObjects;  // screens hidden during the cut scene
    std::vector<Ref<GameObject>> Cameras;        // opening, second and cut-scene camera
    bool IsCutscene = false;                     // skip mode
    Ref<GameObject> CutSceneParentObj;           // the cut scene's content

    // Shows the rider and starts its animations, then closes the cut scene without switching
    // the level objects on.
    void StopCutsceneBase();
    // Shows the rider and starts its animations.
    void OffCutScene();
    // Closes the cut scene without switching the level objects on.
    void WaitForBaseLvl();
    // Closes the cut scene: screens back, cut-scene camera off, level objects on, content and
    // this object off.
    void Wait();

protected:
    void OnEnable() override;
    void Start() override;

private:
    Routine playCutScene();
    void closeCutScene(bool switchLevelsOn);
    // The camera at `index`, or nothing (with a log line) when the list is too short.
    GameObject* camera(int index);
};

}  // namespace bc
