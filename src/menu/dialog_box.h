#pragma once
// The main menu's modal message: a title, a message, one button with a caption and an optional
// callback that hears the button's result. A second dialog shown while one is open takes over
// its texts and callback. With an animator the dialog closes through its "Quit" animation,
// whose end calls Hide (bound to the animation event "Hide"); without one it hides at once.

#include <functional>
#include <string>

#include "menu/dialog_box_icon_enum.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class Text;
class Image;

class DialogBox : public Component {
public:
    Ref<Text> Title;
    Ref<Text> Msg;
    Ref<Text> ButtonTitle;
    Ref<Image> Icon;
    std::string coinsIcon;  // sprite names; no operation changes the icon
    std::string LevelsIcon;
    int amountTemp = 0;  // coins paid by the double-reward video
    std::function<void(bool)> result;

    // `showCoinsIcon` has no effect; it is kept so every caller reads the same.
    void Show(const std::string& title, const std::string& msg, const std::string& buttonTitle,
              std::function<void(bool)> buttonCall, bool showCoinsIcon);
    // The dialog's button. A press while the dialog is hidden or already closing is ignored,
    // so a double tap during the closing animation cannot run the callback twice.
    void OnButtonCall(bool value);
    // The double-reward video button: on a watched video pays `amountTemp` coins and presses
    // the button with true half a second later (real time). A failed video changes nothing.
    void OnWatchVideo();
    void Hide();

    bool isClosing() const { return closing_; }

protected:
    void Awake() override;

private:
    bool closing_ = false;
    int shown_ = 0;  // counts Show calls, so a callback that shows a new dialog keeps it open
};

}  // namespace bc
