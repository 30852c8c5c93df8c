#pragma once
// Tells the player, once, through the menu's dialog box, when the stored progress could not be
// fully kept (a damaged file replaced with what could be read) or cannot be saved this session
// (the storage could be read but not written). Silent when all is well.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class DialogBox;

class SavedProgressNotice : public Component {
public:
    Ref<DialogBox> dialog;

    static constexpr const char* kTitle = "Saved progress";
    static constexpr const char* kLostMessage =
        "Part of your saved progress could not be recovered.";
    static constexpr const char* kNotSavingMessage =
        "Progress cannot be saved on this device right now. This session will not be kept.";
    static constexpr const char* kButton = "OK";

protected:
    void Start() override;
};

}  // namespace bc
