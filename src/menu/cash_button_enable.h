#pragma once
// Ties a button that lives elsewhere in the menu to this object's visibility: the button is shown
// exactly while this object is shown, wherever the two sit in the hierarchy.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class cashButtonEnable : public Component {
public:
    Ref<GameObject> cashButton;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bc
