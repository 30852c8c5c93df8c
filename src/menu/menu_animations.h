#pragma once
// The authored animations the menu components rely on: the dialog's closing animation, which
// must end by calling Hide, and the fade, which must call OnAction at its middle.

#include "platform/animation/animator_controller.h"

namespace bc {

// "Open" until the trigger "Quit"; then a 0.25 s "Close" that ends with the event "Hide".
AnimatorController dialogBoxAnimator();
// "Idle" until the trigger "Action"; then a 0.5 s "Fade" with the event "OnAction" at 0.25 s.
// The clip's float curve kFaderAlphaValue runs 0 -> 1 (at the middle) -> 0: the panel's alpha.
inline constexpr const char* kFaderState = "Fade";
inline constexpr const char* kFaderAlphaValue = "alpha";
AnimatorController screenFaderAnimator();

}  // namespace bc
