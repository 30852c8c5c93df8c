/*
 * Bridges level content to the shop and main menu, returning early or handing back an empty
 * reference when the target is absent.
 */
#include "run/content_hooks.h"

#include "menu/main_menu_manager.h"
#include "menu/shop_controller.h"
#include "menu/shop_item.h"
#include "platform/engine/engine.h"

namespace bc {

void setShopItemTypes(Engine& /*engine*/, GameObject& root, MyItems kind) {
    for (ShopItem* item : root.getComponentsInChildren<ShopItem>(true)) item->itemType = kind;
}

// An empty slot is skipped but still uses up its number: A, empty, B become 0 and 2.
void numberShopItems(Engine& /*engine*/, const Ref<ShopController>& shop) {
    if (!shop) return;
    for (size_t i = 0; i < shop->shopItems.size(); ++i) {
        if (shop->shopItems[i]) shop->shopItems[i]->ItemIndex = static_cast<int>(i);
    }
}

Ref<ScrollRect> mainMenuLevelList(Engine& /*engine*/) {
    if (!MainMenuManager::Instance) return {};
    return MainMenuManager::Instance->Lvls;
}

}  // namespace bc
