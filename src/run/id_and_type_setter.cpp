/*
 * Passes its own object and kind to setShopItemTypes on each activation.
 */
#include "run/id_and_type_setter.h"

#include "platform/engine/engine.h"

namespace bc {

void IDAndTypeSetter::OnEnable() {
    setShopItemTypes(engine(), gameObject(), item);
}

}  // namespace bc
