#include "menu/menu_later_hooks.h"

#include "data/reference_manager.h"
#include "platform/engine/engine.h"

namespace bc {
namespace {

const MenuLaterInstances* instances(Engine& engine) {
    return engine.service<MenuLaterInstances>();
}

}  // namespace

void refreshStoreUI(Engine& engine, const Ref<StoreUI>& /*store*/) {
    // The store list arrives with the store work; until then its stand-in answers.
    if (auto* s = instances(engine); s && s->storeUIRefresh) s->storeUIRefresh();
}

bool bonusSkinOfferExists(Engine& engine) {
    if (ReferenceManager::instance && ReferenceManager::instance->spooderManSkinHandler)
        return true;
    // The offer arrives with the item shop; until then its stand-in answers.
    auto* s = instances(engine);
    return s && s->spooderManSkinHandlerExists && s->spooderManSkinHandlerExists();
}

}  // namespace bc
