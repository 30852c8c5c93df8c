#pragma once
// Calls from the main menu into components that arrive with later work: the store list's refresh
// (`StoreUI::Refresh`) and the bonus-level skin offer of the item shop
// (`ReferenceManager::instance->spooderManSkinHandler`). Each function means "if that component
// exists, use it; otherwise behave as without it", so the menu tests nothing itself.
//
// Until those components exist they are stood in for by a MenuLaterInstances service on the
// engine (scene assembly or a test adds one; an empty slot means "no such component"). When a
// real component lands, its function in menu_later_hooks.cpp switches to it and no caller
// changes.

#include <functional>

#include "platform/engine/engine_system.h"
#include "platform/engine/ref.h"

namespace bc {

class Engine;
class StoreUI;

struct MenuLaterInstances : EngineSystem {
    // StoreUI::Refresh on the menu's store list
    std::function<void()> storeUIRefresh;
    // Whether the scene registry holds the bonus-level skin offer (SpooderManSkinHandler)
    std::function<bool()> spooderManSkinHandlerExists;
};

// Refreshes the store list; skipped when there is none.
void refreshStoreUI(Engine& engine, const Ref<StoreUI>& store);
// Whether the bonus-level skin offer is there to take the player on into the level.
bool bonusSkinOfferExists(Engine& engine);

}  // namespace bc
