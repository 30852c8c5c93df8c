#pragma once
// Calls from level content into the item shop and the main menu, which arrive with later work:
// setting the kind of the shop items below an object (`ShopItem::itemType`), numbering the
// shop's items by their position (`ShopController::shopItems[i].ItemIndex = i`) and the main
// menu's level list (`MainMenuManager::Instance->Lvls`). Each function means "if that component
// exists, use it; otherwise skip", so the callers test nothing themselves.
//
// Until those components exist they are stood in for by a ContentLaterInstances service on the
// engine (scene assembly or a test adds one; an empty slot means "no such component"). When the
// real components land, the functions in content_hooks.cpp switch to them and no caller changes.

#include <functional>

#include "platform/engine/engine_system.h"
#include "platform/engine/ref.h"

namespace bc {

class Engine;
class GameObject;
class ScrollRect;
class ShopController;

// The kind of a shop item, stored as an int. The item shop takes it over as `ShopItem::MyItems`.
enum class MyItems { Primary = 0, Secondary = 1 };

struct ContentLaterInstances : EngineSystem {
    // ShopItem::itemType = kind, for every shop item on `root` and below it
    std::function<void(GameObject& root, MyItems kind)> shopItemsSetType;
    // ShopController: shopItems[i].ItemIndex = i
    std::function<void(ShopController& shop)> shopControllerNumberItems;
};

void setShopItemTypes(Engine& engine, GameObject& root, MyItems kind);
void numberShopItems(Engine& engine, const Ref<ShopController>& shop);
// The main menu's level list; empty when there is no main menu.
Ref<ScrollRect> mainMenuLevelList(Engine& engine);

}  // namespace bc
