#pragma once
// Calls from level content into the item shop and the main menu: setting the kind of the shop
// items below an object (`ShopItem::itemType`), numbering the shop's items by their position
// (`ShopController::shopItems[i].ItemIndex = i`) and the main menu's level list
// (`MainMenuManager::Instance->Lvls`). Each function means "if that component exists, use it;
// otherwise skip", so the callers test nothing themselves.

#include "menu/my_items.h"
#include "platform/engine/ref.h"

namespace bc {

class Engine;
class GameObject;
class ScrollRect;
class ShopController;

void setShopItemTypes(Engine& engine, GameObject& root, MyItems kind);
void numberShopItems(Engine& engine, const Ref<ShopController>& shop);
// The main menu's level list; empty when there is no main menu.
Ref<ScrollRect> mainMenuLevelList(Engine& engine);

}  // namespace bc
