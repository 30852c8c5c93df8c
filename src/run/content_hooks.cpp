#include "run/content_hooks.h"

#include "menu/main_menu_manager.h"
#include "platform/engine/engine.h"

namespace bc {
namespace {

const ContentLaterInstances* instances(Engine& engine) {
    return engine.service<ContentLaterInstances>();
}

}  // namespace

void setShopItemTypes(Engine& engine, GameObject& root, MyItems kind) {
    if (auto* s = instances(engine); s && s->shopItemsSetType) s->shopItemsSetType(root, kind);
}

void numberShopItems(Engine& engine, const Ref<ShopController>& shop) {
    if (!shop) return;
    if (auto* s = instances(engine); s && s->shopControllerNumberItems) {
        s->shopControllerNumberItems(*shop);
    }
}

Ref<ScrollRect> mainMenuLevelList(Engine& /*engine*/) {
    if (!MainMenuManager::Instance) return {};
    return MainMenuManager::Instance->Lvls;
}

}  // namespace bc
