#pragma once
// The currency exchange button of the main menu: trades an amount of the balance for a fixed
// gain and lets the coins fly. An amount above the balance opens the menu's not-enough-money
// popup instead and changes nothing.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class CashHandler : public Component {
public:
    Ref<GameObject> CollectedCoins;  // the coin flight to show
    int TotalCashGain = 0;

    void CheckCash(int amount);
};

}  // namespace bc
