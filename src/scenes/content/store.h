#pragma once
// store.json: the store's packs (the profile's pack list) and the amounts behind the free-cash,
// coins-reward and exchange buttons of the menus.

#include <string>
#include <vector>

namespace bc::content {

// Mirror the game's enumerations value for value.
enum class PriceType { Cash = 0, Gold = 1, Ad = 3 };
enum class PackType {
    Gold_1,
    Gold_2,
    Gold_3,
    Gold_4,
    Gold_5,
    Gold_6,
    Cash_1,
    Cash_2,
    Cash_3,
    Cash_4,
    Cash_5,
    Cash_6,
    DirtBike,
    PizzaGirl
};

struct Pack {
    std::string Name;
    int ID = 0;       // position of the pack's entry on the store screen
    float Value = 0;  // coins paid (look packs pay these together with the look)
    float Price = 0;  // videos to watch
    PriceType PriceID = PriceType::Ad;
    PackType Type = PackType::Gold_1;
};

struct CashExchange {
    int amount = 0;         // taken from the balance
    int TotalCashGain = 0;  // given for it
};

struct Store {
    std::vector<Pack> Packs;
    int freeCashShop = 0;  // the store's one-time free cash
    int freeCash = 0;      // the other free-cash button
    int coinsReward = 0;   // the main menu's three-video coins reward
    std::vector<CashExchange> exchanges;
};

}  // namespace bc::content
