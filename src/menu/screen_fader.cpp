/*
 * Holds one callback, starts the fade and runs the callback when the animation's middle event
 * arrives, or at once when the fade cannot play. A second Fade before the middle replaces the
 * first callback.
 */
#include "menu/screen_fader.h"

#include <utility>

#include "platform/animation/animator.h"
#include "platform/engine/engine.h"

namespace bc {
namespace {

constexpr const char* kFadeTrigger = "Action";
constexpr const char* kMiddleEvent = "OnAction";

}  // namespace

void ScreenFader::Awake() {
    takeOver(Instance, *this);
    if (auto* animator = getComponent<Animator>()) {
        animator->addEventHandler(kMiddleEvent, *this,
                                  [this](const AnimationEvent&) { OnAction(); });
    }
}

void ScreenFader::Fade(std::function<void()> temp) {
    // Stored before either path below, since both the animation event and the direct call read it
    // from here.
    onMiddle = std::move(temp);
    auto* animator = getComponent<Animator>();
    // Without a running animator that has this trigger, the middle event would not come and the
    // callback would stay pending.
    if (animator && animator->isActiveAndEnabled() && animator->hasParameter(kFadeTrigger)) {
        animator->setTrigger(kFadeTrigger);
        return;
    }
    log().warn("ScreenFader: no fade animation to play; running its callback now");
    OnAction();
}

void ScreenFader::OnAction() {
    // Taken out before the call: the callback may start the next fade.
    auto callback = std::exchange(onMiddle, nullptr);
    if (callback) callback();
}

}  // namespace bc
