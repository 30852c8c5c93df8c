#pragma once
// A full-screen fade that runs a callback at its darkest moment, so a screen can be swapped
// behind it. The fade is the animator trigger "Action"; its animation calls OnAction (the
// animation event "OnAction") at its middle. The fader created last is the one others reach.

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class ScreenFader : public Component {
public:
    static inline Ref<ScreenFader> Instance;

    std::function<void()> onMiddle;

    // Starts the fade with `temp` to run at its middle. Without an animator to play the fade
    // the callback runs at once (with a log line) rather than never.
    void Fade(std::function<void()> temp);
    // Runs the pending callback once and forgets it.
    void OnAction();

protected:
    void Awake() override;
};

}  // namespace bc
