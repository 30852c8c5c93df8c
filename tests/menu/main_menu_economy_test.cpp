// The menu's economy: the two labels of the one balance, AddCash and AddGold with the experience
// that spending earns, and the upgrade buttons brought in line with every change of the balance.

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "menu/main_menu_world.h"

namespace bc::test {
namespace {

class MainMenuEconomyTest : public MainMenuWorld {};

// Both labels show the one pool, so either refresh brings both up to date.
TEST_F(MainMenuEconomyTest, UpdateEeconomyRefreshesBothLabelsOfTheOnePool) {
    makeMenu();
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        profile->SetCash(25000 + index);
        menu().UpdateEeconomy(index);
        EXPECT_EQ(ui.goldText->text, "25,00" + std::to_string(index));
        EXPECT_EQ(ui.cashText->text, "25,00" + std::to_string(index));
    }
    profile->SetCash(25000);
    menu().UpdateEeconomy(1);

    profile->SetCash(7);
    for (int other : {0, 3, -1}) menu().UpdateEeconomy(other);
    EXPECT_EQ(ui.goldText->text, "25,000");
    EXPECT_EQ(ui.cashText->text, "25,000");
}

TEST_F(MainMenuEconomyTest, AddCashAndAddGoldChangeTheOnePoolAndOnlySpendingEarnsExperience) {
    struct Case {
        bool gold;
        int value;
        int cashAfter;
        bool earns;
    };
    for (const Case& c :
         {Case{false, 50, 150, false}, Case{true, 50, 150, false}, Case{false, 0, 100, false},
          Case{false, -30, 70, true}, Case{true, -100, 0, true}}) {
        profile->SetCash(100);
        profile->SetXps(10);
        makeMenu();
        if (c.gold) {
            menu().AddGold(c.value);
        } else {
            menu().AddCash(c.value);
        }
        const std::string what = str(c.gold ? "AddGold " : "AddCash ", c.value);
        EXPECT_EQ(profile->Cash(), c.cashAfter) << what;
        // The label of the operation is the one refreshed.
        EXPECT_EQ((c.gold ? ui.goldText : ui.cashText)->text, std::to_string(c.cashAfter)) << what;
        const int earned = profile->Xps() - 10;
        if (c.earns) {
            EXPECT_GE(earned, 5) << what;
            EXPECT_LE(earned, 9) << what;
        } else {
            EXPECT_EQ(earned, 0) << what;
        }
        engine.destroy(ui.menu->gameObject());
        driver.frames(1);
    }
}

TEST_F(MainMenuEconomyTest, SpendingEarnsEveryAmountFromFiveToNine) {
    makeMenu();
    profile->SetCash(1000000);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        profile->SetXps(1);  // far from the next player level
        menu().AddCash(-1);
        seen.insert(profile->Xps() - 1);
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
}

TEST_F(MainMenuEconomyTest, TheBalanceStaysWithinRangeAtItsLimits) {
    makeMenu();
    profile->SetCash(std::numeric_limits<int>::max() - 5);
    menu().AddGold(100);
    EXPECT_EQ(profile->Cash(), std::numeric_limits<int>::max());
    profile->SetCash(5);  // the balance never goes below nothing
    menu().AddCash(-100);
    EXPECT_EQ(profile->Cash(), 0);
    EXPECT_EQ(logLines.count("'Cash'"), 0);
}

TEST_F(MainMenuEconomyTest, EveryChangeOfTheBalanceBringsTheUpgradeButtonsInLine) {
    profile->SetCash(89);
    makeMenu();
    const MenuUpgradeParts& damage = ui.upgrades[kDamage];
    EXPECT_FALSE(damage.button->interactable);
    menu().AddCash(1);  // as the store's free cash would
    EXPECT_TRUE(damage.button->interactable);
    EXPECT_FALSE(damage.watchAd->activeSelf());
    menu().AddGold(-1);  // as the armory's spending would
    EXPECT_FALSE(damage.button->interactable);
    EXPECT_TRUE(damage.watchAd->activeSelf());

    profile->SetCash(500);  // the shop's random unlock writes the balance, then refreshes
    menu().UpdateEeconomy(2);
    EXPECT_TRUE(damage.button->interactable);
}

}  // namespace
}  // namespace bc::test
