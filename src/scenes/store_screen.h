#pragma once
// The Store screen's content: the item shop at the top (tabs `RiderTab` and `BikeTab` with
// their highlights and item grids `ShopItem0` ... `ShopItemN`, the preview `ShopPreviewN`,
// `RandomUnlockBtn`, the free-cash video `freeCashButton`), the store's pack grid below it (one
// entry per pack, named after the pack) and the row of `WatchVideo` (50 coins), `FreCash_Shop`
// and `FreeCash`. And the bonus-level skin offer on the BonusLevel screen
// (`OnClickAdsButton`, `Skip`).

#include "platform/engine/ref.h"

namespace bc {
class Engine;
class GameObject;
class ShopController;
class SpooderManSkinHandler;
class StoreUI;
}  // namespace bc
namespace bc::content {
struct Content;
}

namespace bc::scenes {

struct StoreScreenObjects {
    Ref<ShopController> shop;
    Ref<StoreUI> store;
};

StoreScreenObjects buildStoreScreen(Engine& engine, const content::Content& content,
                                    GameObject& storeScreen);

Ref<SpooderManSkinHandler> buildBonusSkinOffer(Engine& engine, GameObject& bonusScreen,
                                               const Ref<GameObject>& mainMenuCanvas,
                                               const Ref<GameObject>& gamePlayCanvas);

}  // namespace bc::scenes
