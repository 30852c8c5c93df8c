// The currency exchange button: an amount up to the balance trades it for the fixed gain through
// the main menu (the spending earns experience) and lets the coins fly; above the balance the
// menu's popup opens and nothing changes.

#include <gtest/gtest.h>

#include <algorithm>

#include "level/cash_handler.h"
#include "menu/main_menu_world.h"
#include "run/delivery_world.h"

namespace bc::test {
namespace {

struct ExchangeCase {
    int amount;
    int cashAfter;
    bool earnsExperience;  // the spent amount goes through the menu's AddGold
    bool goldPopup;
    bool coinsFly;
};

class CashHandlerTest : public DeliveryWorld, public ::testing::WithParamInterface<ExchangeCase> {
protected:
    CashHandler* exchange = nullptr;
    GameObject* coins = nullptr;

    void SetUp() override {
        profile->SetCash(500);
        buildMainMenu(engine);  // the balance changes through the menu
        engine.build([&] {
            exchange = &engine.createObject("CashHandler").addComponent<CashHandler>();
            coins = &engine.createObject("CollectedCoins");
            coins->setActive(false);
            exchange->CollectedCoins = coins;
            exchange->TotalCashGain = 50;
        });
    }
};

TEST_P(CashHandlerTest, TradesAnAmountUpToTheBalance) {
    const ExchangeCase c = GetParam();
    const int xps = profile->Xps();
    exchange->CheckCash(c.amount);
    EXPECT_EQ(profile->Cash(), c.cashAfter);
    const int earned = profile->Xps() - xps;
    EXPECT_EQ(earned >= 5 && earned <= 9, c.earnsExperience) << earned;
    const auto events = designEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "QV_BTN_GoldPopup"), c.goldPopup ? 1 : 0);
    EXPECT_EQ(coins->activeSelf(), c.coinsFly);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CashHandlerTest,
                         ::testing::Values(ExchangeCase{500, 50, true, false, true},
                                           ExchangeCase{20, 530, true, false, true},
                                           ExchangeCase{501, 500, false, true, false},
                                           ExchangeCase{-5, 500, false, false, false}));

}  // namespace
}  // namespace bc::test
