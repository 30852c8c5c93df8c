#pragma once
// A button: a click runs its onClick listeners, unless the button is not interactable (menus
// grey out what the player cannot afford). A non-interactable button still takes the pointer,
// so a tap on it does not fall through to what lies beneath.

#include "platform/engine/component.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_event.h"

namespace bc {

class Button : public Component, public PointerClickHandler {
public:
    bool interactable = true;
    UiEvent<> onClick;

    // Runs the listeners; false (and nothing happens) when the button is not interactable or
    // not active and enabled.
    bool press();

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace bc
