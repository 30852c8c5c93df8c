/*
 * Forwards an outfit unlock to the engine's registered shop slot, returning false when the service
 * or slot is absent.
 */
#include "level/progression_later_hooks.h"

#include "platform/engine/engine.h"

namespace bc {

bool unlockShopItem(Engine& engine, int itemIndex, bool isEquip) {
    auto* s = engine.service<ProgressionLaterInstances>();
    if (!s || !s->shopItemSetItemUnlock) return false;
    s->shopItemSetItemUnlock(itemIndex, isEquip);
    return true;
}

}  // namespace bc
