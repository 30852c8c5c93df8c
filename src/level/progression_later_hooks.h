#pragma once
// The outfit progression grants its outfits through the item shop, which arrives with later
// work: `ShopItem::SetItemUnlock(isEquip)` on the shop item numbered `itemIndex` stores the item
// as unlocked, equipped and selected, and refreshes the shop when `isEquip` is set. The function
// below means "if the shop has that item, unlock it; otherwise skip", so the progression tests
// nothing itself.
//
// Until the shop exists it is stood in for by a ProgressionLaterInstances service on the engine
// (scene assembly or a test adds one; an empty slot means "no shop"). When the shop lands, the
// function in progression_later_hooks.cpp switches to its items and no caller changes.

#include <functional>

#include "platform/engine/engine_system.h"

namespace bc {

class Engine;

struct ProgressionLaterInstances : EngineSystem {
    // ShopItem::SetItemUnlock(isEquip) on the item whose ItemIndex is `itemIndex`
    std::function<void(int itemIndex, bool isEquip)> shopItemSetItemUnlock;
};

// True when the shop took the call.
bool unlockShopItem(Engine& engine, int itemIndex, bool isEquip);

}  // namespace bc
