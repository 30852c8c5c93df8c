/*
 * Lets the menu use the store list and the skin offer without checking for them itself.
 */
#include "menu/menu_later_hooks.h"

#include "data/reference_manager.h"
#include "menu/spooder_man_skin_handler.h"
#include "menu/store_ui.h"
#include "platform/engine/engine.h"

namespace bc {

void refreshStoreUI(Engine& /*engine*/, const Ref<StoreUI>& store) {
    if (store) store->Refresh();
}

bool bonusSkinOfferExists(Engine& /*engine*/) {
    // The manager is tested first because its member cannot be read without it.
    return ReferenceManager::instance && ReferenceManager::instance->spooderManSkinHandler;
}

}  // namespace bc
