#pragma once
// Shows the consent-form object each time it is activated, on Android only.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class GameObject;

class ConcentFormOpen : public Component {
public:
    Ref<GameObject> concentForm;

protected:
    void OnEnable() override;
};

}  // namespace bc
