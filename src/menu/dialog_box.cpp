/*
 * Shows one reusable dialog and reports its button to the caller's callback. Show fills the texts
 * and activates the object, OnButtonCall runs the callback and starts closing, and Hide
 * deactivates it, directly or from the animation event. The closing_ flag and the shown_ count
 * keep late presses and replaced dialogs apart.
 */
#include "menu/dialog_box.h"

#include <utility>

#include "data/controller.h"
#include "level/later_hooks.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace bc {
namespace {

constexpr const char* kQuitTrigger = "Quit";
constexpr const char* kHideEvent = "Hide";
constexpr const char* kDoubleRewardPlacement = "DailyRewardX2Claimed";
constexpr float kRewardDelay = 0.5f;

void setText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void DialogBox::Awake() {
    if (auto* animator = getComponent<Animator>()) {
        animator->addEventHandler(kHideEvent, *this, [this](const AnimationEvent&) { Hide(); });
    }
}

void DialogBox::Show(const std::string& title, const std::string& msg,
                     const std::string& buttonTitle, std::function<void(bool)> buttonCall,
                     bool /*showCoinsIcon*/) {
    result = std::move(buttonCall);
    setText(Title, title);
    setText(Msg, msg);
    setText(ButtonTitle, buttonTitle);
    // Cleared here too, so a dialog shown during the previous one's closing animation accepts
    // presses.
    closing_ = false;
    ++shown_;
    gameObject().setActive(true);
}

void DialogBox::OnButtonCall(bool value) {
    if (closing_ || !gameObject().activeInHierarchy()) return;
    // If the callback calls Show, the count moves on, say from 1 to 2, and the mismatch below
    // leaves the new dialog open.
    const int shown = shown_;
    if (result) result(value);
    // The callback may have closed the dialog or shown a new one in its place; a new dialog
    // stays open.
    if (shown != shown_ || closing_ || !gameObject().activeInHierarchy()) return;
    if (auto* animator = getComponent<Animator>();
        animator && animator->isActiveAndEnabled() && animator->hasParameter(kQuitTrigger)) {
        // Stays set until Hide or the next Show, blocking presses while the animation runs.
        closing_ = true;
        animator->setTrigger(kQuitTrigger);
        return;
    }
    Hide();
}

void DialogBox::OnWatchVideo() {
    if (!Controller::Instance) {
        log().error("DialogBox: no profile to request the double-reward video from");
        return;
    }
    Ref<DialogBox> self(this);
    Controller::Instance->RewardedVideo(
        [self](bool watched) {
            if (!watched || !self) return;
            self->engine()
                .tweens()
                .delayedCall(kRewardDelay,
                             [self] {
                                 if (!self) return;
                                 // The coins are paid first, so they arrive even if OnButtonCall
                                 // ignores the press because the dialog is closing.
                                 addMainMenuGold(self->engine(), self->amountTemp);
                                 self->OnButtonCall(true);
                             })
                .link(*self);
        },
        kDoubleRewardPlacement);
}

void DialogBox::Hide() {
    closing_ = false;
    gameObject().setActive(false);
}

}  // namespace bc
