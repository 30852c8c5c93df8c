#pragma once
// The store screen's currency exchanges: one `CashHandler` button per exchange of the content
// ("CashExchange1/CheckCash" onwards, captioned with its price and gain). A paid exchange sends
// the menu's coin flight `ExchangeCoins` to the top bar's balance.

#include <vector>

#include "scenes/content/store.h"

namespace bc {
class GameObject;
class Transform;
}  // namespace bc

namespace bc::scenes {

class UiBuilder;

// `screen` gets the buttons; `canvas` the coin flight, which flies to `coinTarget`.
void buildCashExchanges(UiBuilder& ui, Transform& screen, Transform& canvas, GameObject& coinTarget,
                        const std::vector<content::CashExchange>& exchanges);

}  // namespace bc::scenes
