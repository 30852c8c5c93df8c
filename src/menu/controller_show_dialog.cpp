// The profile's shortcut to the main menu's dialog box. It lives with the dialog so the profile
// itself does not depend on the menu.

#include <utility>

#include "data/controller.h"
#include "level/later_hooks.h"
#include "menu/dialog_box.h"

namespace bc {

void Controller::ShowDialog(std::string title, std::string msg, std::string buttonTitle,
                            std::function<void(bool)> buttonCall, bool showCoinsIcon) {
    // Dialogs appear only while the main menu is loaded.
    Ref<DialogBox> dialog = mainMenuDialogBox(engine());
    if (!dialog) return;
    dialog->Show(title, msg, buttonTitle, std::move(buttonCall), showCoinsIcon);
}

}  // namespace bc
