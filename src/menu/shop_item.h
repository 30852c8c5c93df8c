#pragma once
// One entry of the item shop: a rider skin or a bike. It is free from the start, unlocked by a
// number of watched videos, won by the shop's random unlock or granted by the outfit
// progression; once unlocked, a tap equips it. Unlocking is permanent and stored per item.

#include <string>
#include <string_view>

#include "menu/my_items.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class Image;
class ShopController;
class Text;

class ShopItem : public Component {
public:
    using MyItems = bc::MyItems;

    static constexpr std::string_view kUnlockedKeyPrefix = "ShopItemUnlocked";
    static constexpr std::string_view kVideoKeyPrefix = "ShopItem";  // + index + "AdsWatched"
    static constexpr float kVideoRewardDelay = 0.5f;                 // real time
    static constexpr int kTapSound = 4;

    // ---- scene settings and state
    int ItemIndex = 0;
    bool IsEquipped = false;
    bool IsUnlocked = false;
    bool IsWatchVideoLock = false;
    bool IsCashLock = false;
    bool IsGoldLock = false;
    bool IsLevelLock = false;        // not read
    bool IsProgressionLock = false;  // not read
    bool IsSelected = false;
    int price = 0;  // videos needed by a video-locked item
    MyItems itemType = MyItems::Primary;
    std::string myCategory;
    Ref<Text> bikeText;
    std::string nameofBike;
    Ref<ShopController> _shopController;
    Ref<GameObject> SelectedImage;
    Ref<GameObject> IconImage;
    Ref<GameObject> LockImage;
    Ref<GameObject> WatchVideoImage;
    Ref<Text> PriceText;
    Ref<Image> categoryImage;
    bool IsSecondryItem = false;  // not read

    // ---- operations
    void OnClickItem();
    void SetItemUnlock();
    void SetItemUnlock(bool isEquip);
    void SetUnselected();
    void ClickSound(int index);

    // "ShopItemUnlocked" + index and "ShopItem" + index + "AdsWatched".
    std::string unlockedKey() const;
    std::string videosWatchedKey() const;
    // Videos watched toward this item, read through the profile's checked door.
    int videosWatched() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void watchVideoToUnlock();
    void countWatchedVideo();
    void showProgress(int watched);
    void showUnlocked();
    // Takes off the store's special look of this item's kind (pizza girl or dirt bike).
    void takeOffSpecialLook();
    void redressRider();
};

}  // namespace bc
