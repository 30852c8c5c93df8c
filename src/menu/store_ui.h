#pragma once
// The store screen: one entry per pack of the profile's pack list, the one-time free-cash
// button and the other free-cash button, and the store's own balance labels.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class Button;
class StoreItem;
class Text;

class StoreUI : public Component {
public:
    static constexpr const char* kFreeCashShopTakenKey = "IsFreeCashTaken_Shop";
    static constexpr const char* kFreeCashTakenKey = "IsFreeCashTaken";

    std::vector<Ref<StoreItem>> ItemsList;  // addressed by Pack::ID
    Ref<Button> freeCashBtn_ShopMenu;
    Ref<GameObject> freeCashShine;  // the shine effect on the one-time button
    Ref<GameObject> freeImgShop;
    Ref<GameObject> cash;
    Ref<Text> goldText;
    Ref<Text> cashText;

    void Refresh();
    void FreeCash(int amount);
    void FreCash_Shop(int amount);

protected:
    void Start() override;

private:
    void disableFreeCashShop();
};

}  // namespace bc
