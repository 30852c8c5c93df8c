#pragma once
// The loading screen: loads `target` in the background behind a progress bar and a percentage,
// activates an ad object once the bar passes one half, and lets the new scene replace it when the
// bar is nearly full. The same component is the splash loader of the first scene, the main
// menu's loading screen and the level's way back to the menu. It runs once each time a fresh
// loader object first runs.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bc {

class AsyncOperation;
class GameObject;
class Slider;
class Text;

class Loading : public Component {
public:
    std::vector<std::shared_ptr<AsyncOperation>> sceneToLoad;  // not used
    Ref<Text> Percentage;
    Ref<Slider> Progress;
    std::string target;              // the scene to load
    std::string current;             // not read
    float startDelay = 0;            // not read
    bool SplashEvent = false;        // not read
    bool IsSpalsh = false;           // the splash loader of the first scene
    Ref<GameObject> InterstetialAd;  // may be absent; activated once, past one half
    bool IsAdShown = false;

    void SetScreen(std::string _target);
    // Starts loading `target`. A loader that is already loading ignores a second request.
    void OnSceneLoad();

    bool isLoading() const { return loading_; }

protected:
    void Start() override;

private:
    void startLoading();
    Routine LoadingRoutine();
    void showBar(float value);

    bool loading_ = false;
};

}  // namespace bc
