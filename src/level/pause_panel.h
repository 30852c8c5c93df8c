#pragma once
// The gameplay screen's pause panel: opening it tells the level flow the game is paused and
// holds the game clock still while it is shown; its resume button closes it and gives the level
// back. The level flow's own pause leaves the clock running (for the ad it may show), so a
// paused rider could still be hit by traffic that keeps moving: the panel is what stops the
// world. Closing restores the time scale it found, also when the scene goes away under it.

#include "platform/engine/component.h"

namespace bc {

class PausePanel : public Component {
public:
    // The pause button: the level flow's pause, then the panel.
    void Open();
    // The resume button: the panel closes, then the level flow's resume.
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleBefore_ = 1;
};

}  // namespace bc
