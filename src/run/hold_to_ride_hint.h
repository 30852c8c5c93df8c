#pragma once
// The "Hold to ride" hint on the gameplay screen. It shows on the first ride of a run of the
// app and stays until the player first holds the hold-to-ride area; from then on it stays
// hidden for the rest of the run, though the menu scene (and this hint with it) is built
// afresh for every level. A new run of the app shows it again, so a player coming back after
// a while is reminded once.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class Engine;
class MainControlEventListner;

class HoldToRideHint : public Component {
public:
    // The persistent object that remembers the first hold for the run of the app.
    static constexpr const char* kHeldMarker = "HoldToRideLearnt";

    Ref<MainControlEventListner> holdArea;  // the scene registry's, unless given

    static bool heldThisRun(const Engine& engine);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void rememberHeld();
};

}  // namespace bc
