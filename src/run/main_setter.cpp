/*
 * Renumbers the whole list through numberShopItems on each Update.
 */
#include "run/main_setter.h"

#include "platform/engine/engine.h"

namespace bc {

void MainSetter::Update() {
    numberShopItems(engine(), controller);
}

}  // namespace bc
