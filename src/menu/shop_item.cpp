/*
 * Shows one shop item and handles its taps, its video count and its unlocking. OnEnable reads the
 * stored unlock flag and draws the lock or the icon; a tap then equips an unlocked item or offers
 * a video for one with a video lock. Counted videos add up in the store until they reach price,
 * which leads to SetItemUnlock, the same call the shop's random draw makes. The equipped and
 * selected choices are kept through the shop controller, so an item without one can be unlocked
 * but not equipped.
 */
#include "menu/shop_item.h"

#include <string>

#include "audio/haptics_controller.h"
#include "audio/sound_controller.h"
#include "data/controller.h"
#include "data/player_skin_controller.h"
#include "data/reference_manager.h"
#include "data/reward_after_video.h"
#include "data/stored_flag.h"
#include "menu/shop_controller.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bc {
namespace {

constexpr const char* kWho = "ShopItem";
constexpr float kTapPulse = 5;

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

std::string ShopItem::unlockedKey() const {
    return str(kUnlockedKeyPrefix, ItemIndex);
}

std::string ShopItem::videosWatchedKey() const {
    // The item number sits between the prefix and the suffix, which gives each item its own count.
    return str(kVideoKeyPrefix, ItemIndex, "AdsWatched");
}

int ShopItem::videosWatched() const {
    if (!Controller::Instance) return 0;
    return Controller::Instance->ReadStoredInRange(videosWatchedKey(), 0, 0, price);
}

// ---- display

void ShopItem::Start() {
    // Only the equipped item goes on, and it makes itself the selected one, so the highlight
    // starts on what is in use even if another item was stored as selected.
    if (!_shopController || _shopController->equippedItem(itemType) != ItemIndex) return;
    IsEquipped = true;
    setActive(SelectedImage, true);
    _shopController->setSelected(itemType, ItemIndex);
    IsSelected = true;
}

void ShopItem::OnEnable() {
    // The store is read only while the item is locked, so one marked unlocked in the scene stays
    // so whatever the flag says.
    if (!IsUnlocked) {
        IsUnlocked = ReadStoredFlag(engine(), unlockedKey());
    }
    // Read afresh each time, since another item may have been equipped while this one was
    // disabled.
    IsEquipped = _shopController && _shopController->equippedItem(itemType) == ItemIndex;
    if (IsUnlocked) {
        setActive(WatchVideoImage, false);
        setActive(LockImage, false);
        setActive(IconImage, true);
    } else {
        setActive(LockImage, true);
        if (LockImage && ReferenceManager::instance) {
            if (auto* tint = LockImage->getComponent<Image>())
                tint->colour = ReferenceManager::instance->lockColor;
        }
        setActive(IconImage, false);
        if (IsWatchVideoLock) showProgress(videosWatched());
    }
    // Follows the lock branch so that an equipped item shows its icon even when its unlock flag is
    // not set.
    if (IsEquipped) {
        setActive(SelectedImage, true);
        setActive(IconImage, true);
    }
}

void ShopItem::showProgress(int watched) {
    // Here price is a number of videos, not cash: one watched out of three reads "1/3".
    if (PriceText) PriceText->text = str(watched, "/", price);
}

// Draws the item as highlighted when it is the open tab's selected one, and as plain otherwise.
// With the rider tab open on item 3 and bike 20 stored for the other tab, only item 3 lights up
// and shows its preview.
void ShopItem::SetUnselected() {
    const MyItems open = _shopController ? _shopController->currentItemType : MyItems::Primary;
    const bool highlighted = _shopController && _shopController->selectedItem(open) == ItemIndex;
    setActive(SelectedImage, highlighted);
    if (_shopController) {
        const auto& previews = _shopController->GunArray;
        if (ItemIndex >= 0 && ItemIndex < static_cast<int>(previews.size())) {
            setActive(previews[static_cast<size_t>(ItemIndex)], highlighted);
        } else {
            log().warn(str(kWho, ": no preview model for item ", ItemIndex));
        }
    }
    if (bikeText) bikeText->text = nameofBike;
    if (categoryImage) categoryImage->sprite = myCategory;
}

// ---- taps

void ShopItem::OnClickItem() {
    // A locked item without a video lock takes neither branch: its tap only redresses the rider
    // and gives the click.
    if (IsUnlocked) {
        takeOffSpecialLook();
        if (_shopController) {
            // Must precede the redraw, which reads the selected key written here.
            _shopController->equip(itemType, ItemIndex);
            _shopController->OnClickShopItem();
        }
    } else if (IsWatchVideoLock) {
        watchVideoToUnlock();
    }
    redressRider();
    ClickSound(kTapSound);
}

void ShopItem::watchVideoToUnlock() {
    RewardAfterVideo(*this, str(kVideoKeyPrefix, ItemIndex, "Unlock"), kVideoRewardDelay,
                     [this] { countWatchedVideo(); });
}

void ShopItem::countWatchedVideo() {
    // A video finished after the item was unlocked another way counts for nothing.
    if (IsUnlocked) return;
    // With a price of 3 and 2 stored, this video makes 3 and unlocks the item; with 1 stored it
    // makes 2 and stops at the test below.
    const int watched = videosWatched() + 1;
    if (auto* prefs = engine().service<PreferenceStore>())
        prefs->setInt(videosWatchedKey(), watched);
    showProgress(watched);
    if (watched < price) return;
    // The special look comes off before the unlock equips the item, and the rider is redressed
    // last, in the same order as a tap on an unlocked item.
    takeOffSpecialLook();
    SetItemUnlock();
    redressRider();
}

void ShopItem::takeOffSpecialLook() {
    const Ref<PlayerSkinController> skin = ReferenceManager::instance
                                               ? ReferenceManager::instance->skinController
                                               : Ref<PlayerSkinController>();
    // Only the look of this item's own kind comes off, so choosing a rider skin leaves the dirt
    // bike alone.
    if (itemType == MyItems::Primary) {
        PlayerSkinController::SetGirlSkin(engine(), false);
        if (skin) setActive(skin->girlSkin, false);
    } else {
        PlayerSkinController::SetDirtBike(engine(), false);
        if (skin) setActive(skin->dirtBikeSkin, false);
    }
}

void ShopItem::redressRider() {
    if (_shopController) _shopController->redressRider();
}

// ---- unlocking

void ShopItem::SetItemUnlock() {
    SetItemUnlock(true);
}

void ShopItem::SetItemUnlock(bool isEquip) {
    if (auto* prefs = engine().service<PreferenceStore>()) prefs->setInt(unlockedKey(), 1);
    showUnlocked();
    IsUnlocked = true;
    if (_shopController) {
        _shopController->equip(itemType, ItemIndex);
        // The item is equipped either way; isEquip decides only whether the shop redraws at once.
        if (isEquip) _shopController->OnClickShopItem();
    } else {
        log().warn(
            str(kWho, ": item ", ItemIndex, " has no shop; it is unlocked but not equipped"));
    }
}

void ShopItem::showUnlocked() {
    setActive(LockImage, false);
    setActive(IconImage, true);
    setActive(WatchVideoImage, false);
}

void ShopItem::ClickSound(int index) {
    if (SoundController::Instance) SoundController::Instance->Click(index);
    HapticsController::Vibrate(engine(), kTapPulse);
}

}  // namespace bc
