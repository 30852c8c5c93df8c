/*
 * Runs the shop's tabs, stored choices and random unlock. OnClickMenu sets currentItemType, which
 * decides both what the random draw may pick and whose selection is highlighted. Choices live in
 * the preference store under an equipped and a selected key per kind, and the items redraw
 * themselves from those keys when OnClickShopItem runs. A random purchase settles its winner
 * first, plays the flashes in a coroutine, then unlocks the item, takes the price and refreshes
 * the display. The candidate list is shared scratch space, so collectCandidates rebuilds it before
 * each use.
 */
#include "menu/shop_controller.h"

#include <string>

#include "audio/haptics_controller.h"
#include "data/controller.h"
#include "data/player_skin_controller.h"
#include "data/reference_manager.h"
#include "data/reward_after_video.h"
#include "menu/main_menu_manager.h"
#include "menu/menu_upgrade_cost.h"
#include "menu/shop_item.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace bc {
namespace {

constexpr const char* kWho = "ShopController";

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

std::string_view equippedKey(MyItems kind) {
    return kind == MyItems::Secondary ? PlayerSkinController::kSecondaryItemKey
                                      : PlayerSkinController::kBasicItemKey;
}

std::string_view selectedKey(MyItems kind) {
    return kind == MyItems::Secondary ? ShopController::kSelectedSecondaryKey
                                      : ShopController::kSelectedBasicKey;
}

int defaultEquipped(MyItems kind) {
    return kind == MyItems::Secondary ? PlayerSkinController::kDefaultSecondaryItem
                                      : PlayerSkinController::kDefaultBasicItem;
}

}  // namespace

// ---- stored choice

int ShopController::equippedItem(MyItems kind) const {
    // Rider skins are items 0 to 17, bikes the items from 18 on.
    const int fallback = defaultEquipped(kind);
    const int first = kind == MyItems::Secondary ? PlayerSkinController::kRiderSkinCount : 0;
    const int last =
        kind == MyItems::Secondary ? itemCount() - 1 : PlayerSkinController::kRiderSkinCount - 1;
    // With 18 items the bike range would be 18 to 17, which is empty. A default above the last
    // index is therefore returned without consulting the store.
    if (!Controller::Instance || fallback > last) return fallback;
    return Controller::Instance->ReadStoredInRange(equippedKey(kind), fallback, first, last);
}

int ShopController::selectedItem(MyItems kind) const {
    // An empty shop has no valid index to check a stored value against, so it answers 0, for which
    // item() then gives null.
    if (!Controller::Instance || itemCount() == 0) return 0;
    return Controller::Instance->ReadStoredIndex(selectedKey(kind), 0, itemCount());
}

void ShopController::setSelected(MyItems kind, int itemIndex) {
    if (auto* prefs = engine().service<PreferenceStore>())
        prefs->setInt(selectedKey(kind), itemIndex);
}

void ShopController::equip(MyItems kind, int itemIndex) {
    if (auto* prefs = engine().service<PreferenceStore>())
        prefs->setInt(equippedKey(kind), itemIndex);
    // Keeps the highlight on the item just equipped, because the items draw their highlight from
    // the selected key.
    setSelected(kind, itemIndex);
}

ShopItem* ShopController::item(int itemIndex) const {
    if (itemIndex >= 0 && itemIndex < itemCount()) {
        // A slot within range can still hold an empty reference; it falls through to the same
        // warning and null.
        if (ShopItem* found = shopItems[static_cast<size_t>(itemIndex)].get()) return found;
    }
    log().warn(str(kWho, ": the shop has no item ", itemIndex));
    return nullptr;
}

void ShopController::redressRider() const {
    if (ReferenceManager::instance && ReferenceManager::instance->skinController) {
        ReferenceManager::instance->skinController->PlayerChange();
    }
}

void ShopController::hideSpecialLookObject(MyItems kind) const {
    if (!ReferenceManager::instance || !ReferenceManager::instance->skinController) return;
    const auto& skin = ReferenceManager::instance->skinController;
    // Hides just the scene object. The look's own switch is set separately, through SetDirtBike or
    // SetGirlSkin.
    setActive(kind == MyItems::Secondary ? skin->dirtBikeSkin : skin->girlSkin, false);
}

// ---- tabs and display

void ShopController::OnEnable() {
    // Opening the shop shows what is stored; only a tap changes it.
    OnClickShopItem();
    refreshRandomButton();
}

void ShopController::OnClickShopItem() {
    // All previews go off first, then each item turns its own back on if it is the selected one.
    // The other order would leave no model showing.
    for (const Ref<GameObject>& preview : GunArray) setActive(preview, false);
    for (const Ref<ShopItem>& entry : shopItems) {
        if (entry) entry->SetUnselected();
    }
}

void ShopController::OnClickMenu(int index) {
    // Tested before anything changes, so an unknown index leaves the open tab as it was.
    if (index != static_cast<int>(MyItems::Primary) &&
        index != static_cast<int>(MyItems::Secondary)) {
        log().warn(str(kWho, ": no shop tab ", index));
        return;
    }
    for (const Ref<Image>& tab : MenuTabsSelectedImg) {
        if (tab) tab->gameObject().setActive(false);
    }
    for (const Ref<GameObject>& content : MenuObjects) setActive(content, false);
    const auto at = static_cast<size_t>(index);
    // A list with no entry for this tab is tolerated: the tab still switches, just without that
    // piece of display.
    if (at < MenuTabsSelectedImg.size() && MenuTabsSelectedImg[at])
        MenuTabsSelectedImg[at]->gameObject().setActive(true);
    if (at < MenuObjects.size()) setActive(MenuObjects[at], true);
    // Must be set before the calls below: the items' redraw and the candidate search both read the
    // open kind from it.
    currentItemType = static_cast<MyItems>(index);
    x = selectedItem(currentItemType);
    // Opening a tab counts as a tap on its stored selection, so an unlocked item is equipped again
    // and the previews are redrawn.
    if (ShopItem* highlighted = item(x)) highlighted->OnClickItem();
    refreshRandomButton();
}

void ShopController::collectCandidates() {
    availableOnRandomUnlock.clear();
    for (const Ref<ShopItem>& entry : shopItems) {
        // The draw takes only locked items of the open tab that carry a cash or gold lock; an item
        // locked by videos alone cannot be won.
        if (entry && !entry->IsUnlocked && entry->itemType == currentItemType &&
            (entry->IsCashLock || entry->IsGoldLock)) {
            availableOnRandomUnlock.push_back(entry);
        }
    }
}

void ShopController::refreshRandomButton() {
    collectCandidates();
    if (RandomUnlockBtn) {
        // The candidates are gathered only to learn whether anything is left to win, and are
        // dropped again below.
        const bool any = !availableOnRandomUnlock.empty();
        RandomUnlockBtn->gameObject().setActive(any);
        if (any) setRandomButtonInteractable();
    }
    availableOnRandomUnlock.clear();
}

void ShopController::setRandomButtonInteractable() {
    // A missing profile counts as no cash, which disables the button. Exactly 250 is enough to
    // enable it.
    const int cash = Controller::Instance ? Controller::Instance->Cash() : 0;
    if (RandomUnlockBtn) RandomUnlockBtn->interactable = cash >= kRandomUnlockPrice;
}

// ---- random unlock

void ShopController::OnClickRandomPurchaseBtn() {
    availableOnRandomUnlock.clear();
    if (currentItemType == MyItems::Secondary) {
        PlayerSkinController::SetDirtBike(engine(), false);
    } else {
        PlayerSkinController::SetGirlSkin(engine(), false);
    }
    hideSpecialLookObject(currentItemType);
    collectCandidates();
    const int count = static_cast<int>(availableOnRandomUnlock.size());
    if (count == 0) {
        log().warn(str(kWho, ": no locked item left to win on this tab"));
        if (RandomUnlockBtn) RandomUnlockBtn->gameObject().setActive(false);
        return;
    }
    // Settled before the flashes begin, so they are only for show and need not end on the winning
    // item.
    const int winner = engine().random().range(0, count);
    // The routine keeps its own list: a tab change while it runs rebuilds the shared one.
    startCoroutine(randomUnlock(availableOnRandomUnlock, winner));
    // With a single candidate this purchase empties the tab, so the button is hidden rather than
    // merely disabled.
    if (count <= 1 && RandomUnlockBtn) RandomUnlockBtn->gameObject().setActive(false);
}

// The list is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle across the waits.
Routine ShopController::randomUnlock(std::vector<Ref<ShopItem>> candidates, int winner) {
    if (RandomUnlockBtn) RandomUnlockBtn->interactable = false;
    const int count = static_cast<int>(candidates.size());
    // Twenty flashes of 0.1 s take about 2 seconds of game time. Each picks afresh, so one item
    // may light up several times.
    for (int flash = 0; flash < kRandomUnlockFlashes; ++flash) {
        const Ref<ShopItem> shown =
            candidates[static_cast<size_t>(engine().random().range(0, count))];
        if (shown) setActive(shown->SelectedImage, true);
        co_await animationWait;
        if (shown) setActive(shown->SelectedImage, false);
    }
    if (const Ref<ShopItem> won = candidates[static_cast<size_t>(winner)]) {
        // The form without an argument also equips the item and redraws the shop.
        won->SetItemUnlock();
    }
    if (Controller::Instance) {
        Controller::Instance->SetCash(
            SaturatingAdd(Controller::Instance->Cash(), -kRandomUnlockPrice));
    }
    if (MainMenuManager::Instance) MainMenuManager::Instance->UpdateEeconomy(2);
    // Judged on the reduced balance: 400 cash before the purchase leaves 150, so the button stays
    // disabled.
    setRandomButtonInteractable();
    availableOnRandomUnlock.clear();
    setActive(Confetti, true);
    // A local copy lets the delayed callback hold the reference itself instead of going through
    // this component.
    const Ref<GameObject> confetti = Confetti;
    engine()
        .tweens()
        .delayedCall(kConfettiTime, [confetti] { setActive(confetti, false); })
        .link(*this);
    HapticsController::Vibrate(engine(), kRandomUnlockPulse);
    hideSpecialLookObject(currentItemType);
    // Comes after the new choice is stored, since the rider is dressed from it.
    redressRider();
}

// ---- free cash

void ShopController::OnGetFreeCash(int amount) {
    // The cash is added in the callback, not here. The amount is part of the placement name: 100
    // gives "FreeCash100".
    RewardAfterVideo(*this, str(kFreeCashPlacement, amount), kFreeCashDelay, [this, amount] {
        if (!Controller::Instance) return;
        Controller::Instance->SetCash(SaturatingAdd(Controller::Instance->Cash(), amount));
        if (MainMenuManager::Instance) MainMenuManager::Instance->UpdateEeconomy(2);
        // The added cash may have reached the unlock price, so the button is judged again.
        setRandomButtonInteractable();
        setActive(freeCashButton, true);
    });
}

}  // namespace bc
