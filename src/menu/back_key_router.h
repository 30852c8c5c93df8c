#pragma once
// The device's back key in the menu scene. While the menu is shown it is the menu's back
// button (`MainMenuManager::OnBackButton`: on the main screen that opens the quit
// confirmation `Exit`). During a level it pauses the game when the pause button could, and on
// the pause panel it resumes. Anywhere else (results panels, the intro, loading) it does nothing,
// as those screens offer their own ways on.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class GameObject;
class PausePanel;

class BackKeyRouter : public Component {
public:
    Ref<PausePanel> pausePanel;
    Ref<GameObject> pauseButton;  // the back key pauses exactly while this is shown

    // What one press of the back key does now.
    void OnBackKey();

protected:
    void Update() override;
};

}  // namespace bc
