#pragma once
// The item shop: two tabs (rider skins and bikes), the items of both, the 3D preview of the
// highlighted item, the random unlock (250 cash for a random locked item of the open tab,
// revealed after 20 flashes) and a free-cash video.
//
// The shop keeps nothing of its own across visits: what is unlocked, equipped and highlighted is
// stored per item and per kind, and read back through the profile's checked door.

#include <string_view>
#include <vector>

#include "menu/my_items.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bc {

class Button;
class Image;
class ShopItem;

class ShopController : public Component {
public:
    static constexpr int kRandomUnlockPrice = 250;
    static constexpr int kRandomUnlockFlashes = 20;
    static constexpr float kFlashWait = 0.1f;        // game time
    static constexpr float kConfettiTime = 1.5f;     // real time
    static constexpr float kFreeCashDelay = 0.5f;    // real time
    static constexpr float kRandomUnlockPulse = 10;  // hundredths of a second
    static constexpr std::string_view kFreeCashPlacement = "FreeCash";
    static constexpr std::string_view kSelectedBasicKey = "SelectedBasicItem";
    static constexpr std::string_view kSelectedSecondaryKey = "SelectedSecondaryItem";

    // ---- scene settings and state
    std::vector<Ref<ShopItem>> shopItems;  // position = ItemIndex, both kinds
    Ref<Button> RandomUnlockBtn;
    std::vector<Ref<Image>> MenuTabsSelectedImg;  // by MyItems
    std::vector<Ref<GameObject>> MenuObjects;     // by MyItems
    std::vector<Ref<GameObject>> GunArray;        // preview model by ItemIndex
    MyItems currentItemType = MyItems::Primary;
    std::vector<Ref<ShopItem>> availableOnRandomUnlock;
    WaitForSeconds animationWait{kFlashWait};
    Ref<GameObject> Confetti;
    int x = 0;  // not read
    Ref<GameObject> freeCashButton;

    // ---- operations
    void OnClickMenu(int index);
    void OnClickShopItem();
    void OnClickRandomPurchaseBtn();
    void OnGetFreeCash(int amount);

    // ---- stored choice of a kind, through the profile's checked door (an index naming no
    // item is repaired to the default with one log line)
    int equippedItem(MyItems kind) const;
    int selectedItem(MyItems kind) const;
    // Equipping writes the equipped and the selected key of the kind together.
    void equip(MyItems kind, int itemIndex);
    void setSelected(MyItems kind, int itemIndex);
    // The item numbered `itemIndex`, or null with a log line.
    ShopItem* item(int itemIndex) const;
    // Puts the rider's look in line with the stored choice.
    void redressRider() const;
    // Hides the store's look of that kind (the dirt bike for bikes, the girl skin for riders).
    void hideSpecialLookObject(MyItems kind) const;

protected:
    void OnEnable() override;

private:
    void collectCandidates();
    void refreshRandomButton();
    void setRandomButtonInteractable();
    Routine randomUnlock(std::vector<Ref<ShopItem>> candidates, int winner);
    int itemCount() const { return static_cast<int>(shopItems.size()); }
};

}  // namespace bc
