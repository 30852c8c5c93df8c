#pragma once
// Calls from the main menu into the store list (`StoreUI::Refresh`) and the bonus-level skin
// offer of the item shop (`ReferenceManager::instance->spooderManSkinHandler`). Each function
// means "if that component exists, use it; otherwise behave as without it", so the menu tests
// nothing itself.

#include "platform/engine/ref.h"

namespace bc {

class Engine;
class StoreUI;

// Refreshes the store list; skipped when there is none.
void refreshStoreUI(Engine& engine, const Ref<StoreUI>& store);
// Whether the bonus-level skin offer is there to take the player on into the level.
bool bonusSkinOfferExists(Engine& engine);

}  // namespace bc
