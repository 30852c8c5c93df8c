/*
 * Fills the store screen from the profile's pack list and hands out the two free-cash gifts.
 * Refresh matches each pack to an entry, restores the taken state of the shop gift from its stored
 * flag and copies the balances into the labels. It can be run again at any time, since it rebuilds
 * what it shows from the profile and the preferences.
 */
#include "menu/store_ui.h"

#include <string>

#include "data/controller.h"
#include "data/stored_flag.h"
#include "level/later_hooks.h"
#include "menu/main_menu_manager.h"
#include "menu/store_item.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/analytics_manager.h"

namespace bc {
namespace {

constexpr const char* kWho = "StoreUI";

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void addCash(Engine& engine, int amount) {
    if (MainMenuManager::Instance) {
        MainMenuManager::Instance->AddCash(amount);
    } else {
        engine.log().warn(str(kWho, ": no main menu to pay ", amount, " cash into"));
    }
}

void otherEvent(const std::string& name) {
    if (AnalyticsManager::instance) AnalyticsManager::instance->CustomOtherEvent(name);
}

}  // namespace

void StoreUI::Start() {
    Refresh();
}

void StoreUI::Refresh() {
    hideAdMobBanner(engine());
    if (Controller::Instance) {
        const std::vector<Pack>& packs = Controller::Instance->Packs;
        for (size_t i = 0; i < packs.size(); ++i) {
            const Pack& p = packs[i];
            // The ID comes from the pack data, so both ends of the range and an empty slot are
            // checked before it is used: with ten entries, IDs 0 to 9 pass. A bad pack is skipped
            // and the rest are still shown.
            if (p.ID < 0 || p.ID >= static_cast<int>(ItemsList.size()) ||
                !ItemsList[static_cast<size_t>(p.ID)]) {
                log().warn(str(kWho, ": pack ", p.Name, " has ID ", p.ID,
                               ", which addresses no store entry; it is not shown"));
                continue;
            }
            StoreItem& entry = *ItemsList[static_cast<size_t>(p.ID)];
            entry.gameObject().setName(p.Name);
            const PriceType type = p.GetPriceType();
            // A pack with another price type only has its entry renamed; its texts and its index
            // stay as they were.
            if (type == PriceType::Cash || type == PriceType::Gold || type == PriceType::Ad) {
                // The ID chose the slot, but the entry is given the pack's position in the list,
                // and the two may differ.
                entry.Show(static_cast<int>(i),
                           Controller::GetArrangeAmount(StoreItem::NumberText(p.Price)), p.Value);
            }
        }
    }
    if (ReadStoredFlag(engine(), kFreeCashShopTakenKey)) {
        disableFreeCashShop();
        if (freeImgShop && freeImgShop->transform().childCount() > 0)
            freeImgShop->transform().child(0).gameObject().setActive(false);
    }
    if (Controller::Instance) {
        if (goldText) goldText->text = Controller::Instance->GetGold();
        if (cashText) cashText->text = Controller::Instance->GetCash();
    }
}

void StoreUI::disableFreeCashShop() {
    if (freeCashBtn_ShopMenu) {
        freeCashBtn_ShopMenu->interactable = false;
        for (Button* inner :
             freeCashBtn_ShopMenu->gameObject().getComponentsInChildren<Button>(true)) {
            inner->interactable = false;
        }
    }
    setActive(freeCashShine, false);
    setActive(freeImgShop, true);
}

// The stored flag is what lets a later Refresh disable the button again; the direct call covers
// the screen now open.
void StoreUI::FreCash_Shop(int amount) {
    addCash(engine(), amount);
    disableFreeCashShop();
    if (auto* prefs = engine().service<PreferenceStore>()) prefs->setInt(kFreeCashShopTakenKey, 1);
    setActive(cash, true);
    otherEvent(str("FreeCashShop_", amount));
    if (freeImgShop && freeImgShop->transform().childCount() > 0)
        freeImgShop->transform().child(0).gameObject().setActive(false);
}

// Unlike the shop gift, this leaves the buttons alone, and Refresh does not look at its flag.
void StoreUI::FreeCash(int amount) {
    addCash(engine(), amount);
    if (auto* prefs = engine().service<PreferenceStore>()) prefs->setInt(kFreeCashTakenKey, 1);
    setActive(cash, true);
    otherEvent(str("FreeCash_", amount));
}

}  // namespace bc
