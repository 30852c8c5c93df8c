/*
 * Builds two animator graphs in code, each call returning a fresh controller whose trigger and
 * event names must match the strings the menu components use.
 */
#include "menu/menu_animations.h"

namespace bc {

AnimatorController dialogBoxAnimator() {
    AnimatorController c{.name = "Dialog"};
    c.addTrigger("Quit");
    c.addState("Open");
    AnimationClip close{.name = "Close", .duration = 0.25f};
    // Placed at the clip's full length, so the box is hidden after the closing motion rather than
    // during it.
    close.addEvent(0.25f, "Hide");
    c.addState("Close", close);
    c.addTransition(AnimatorTransition::onTrigger("Open", "Close", "Quit"));
    return c;
}

AnimatorController screenFaderAnimator() {
    AnimatorController c{.name = "Fader"};
    c.addTrigger("Action");
    c.addState("Idle");
    AnimationClip fade{.name = "Fade", .duration = 0.5f};
    // Dark at the middle, where the callback swaps the screen behind it.
    fade.addValue(kFaderAlphaValue, AnimationCurve{{0, 0}, {0.25f, 1}, {0.5f, 0}});
    fade.addEvent(0.25f, "OnAction");
    c.addState("Fade", fade);
    c.addTransition(AnimatorTransition::onTrigger("", "Fade", "Action"));
    // The return to Idle needs no trigger, so the fader is ready for another Action once the clip
    // ends.
    c.addTransition(AnimatorTransition::atExit("Fade", "Idle"));
    return c;
}

}  // namespace bc
