#pragma once
// Marks every shop item below it as one kind (rider outfits or bikes) each time it is activated,
// so a shop screen's items take their kind from the tab they sit on.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "run/content_hooks.h"

namespace bc {

class IDAndTypeSetter : public Component {
public:
    MyItems item = MyItems::Primary;
    Ref<ShopController> shopController;  // not read

protected:
    void OnEnable() override;
};

}  // namespace bc
