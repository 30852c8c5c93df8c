// The three menu upgrades: prices and button states at the edge of the balance, paying with cash
// (no experience) or with a watched video (no cash), the rider's particle and the card's effect,
// and the menu's own record of the Damage and Zoom levels.

#include <gtest/gtest.h>

#include <limits>

#include "menu/main_menu_world.h"
#include "menu/menu_upgrade_cost.h"

namespace bc::test {
namespace {

struct UpgradeCase {
    const char* name;
    MenuUpgrade upgrade;
    // The price follows from the level by the rule 10 times the level plus 40: level 5 gives 90
    // and level 1 gives 50.
    int cost;  // at the default level
    // press and level are pointers to members, so a test calls them through an object, as in
    // (menu().*c.press)(false) and (profile->*c.level)().
    void (MainMenuManager::*press)(bool);
    int (Controller::*level)() const;
    const char* placement;
    // Key of the menu's own record, which holds the level from before the last purchase: after
    // Damage goes from 5 to 10 it reads 5. Boxes has no such key, and the tests skip the check for
    // it.
    const char* ownKey;  // nullptr: none
    int levelBefore;
    int levelAfter;
    const char* labelAfter;
    // The price at levelAfter: level 10 gives 140 and level 2 gives 60.
    const char* costAfter;
};

// A purchase adds 5 to Damage and Zoom but 1 to Boxes. The levels and prices must agree with the
// profile's defaults, since the tests press without setting a level first.
const UpgradeCase kUpgrades[] = {
    {"Damage", kDamage, 90, &MainMenuManager::OnClickDamageUpgrade, &Controller::Damagelvl,
     "OnDamageUpgrade", "DamageLevel", 5, 10, "+10", "140"},
    {"Zoom", kZoom, 90, &MainMenuManager::OnClickZoomUpgrade, &Controller::Zoomlvl, "OnZoomUpgrade",
     "Zoom", 5, 10, "+10", "140"},
    {"Boxes", kBoxes, 50, &MainMenuManager::OnClickBoxesUpgrade, &Controller::Boxes,
     "OnBoxesUpgrade", nullptr, 1, 2, "+2", "60"},
};

class MainMenuUpgradesTest : public MainMenuWorld {
protected:
    // The reference points into ui, whose contents the next makeMenu replaces, so it then shows
    // the new menu's card.
    const MenuUpgradeParts& card(const UpgradeCase& c) const { return ui.upgrades[c.upgrade]; }
};

TEST(MenuUpgradeCostTest, TenPerLevelPlusFortyHeldWithinInt) {
    EXPECT_EQ(MenuUpgradeCost(5), 90);
    EXPECT_EQ(MenuUpgradeCost(1), 50);
    EXPECT_EQ(MenuUpgradeCost(10), 140);
    // Ten times the largest int no longer fits an int, so the price must stop at the maximum
    // instead of wrapping to a negative number.
    EXPECT_EQ(MenuUpgradeCost(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST_F(MainMenuUpgradesTest, AtExactlyTheCostCashBuysAndOneBelowOnlyTheVideoIsOffered) {
    for (const UpgradeCase& c : kUpgrades) {
        for (int cash : {c.cost, c.cost - 1}) {
            profile->SetCash(cash);
            makeMenu();
            const bool affordable = cash == c.cost;
            EXPECT_EQ(card(c).button->interactable, affordable) << c.name << " with " << cash;
            EXPECT_EQ(card(c).watchAd->activeSelf(), !affordable) << c.name << " with " << cash;
            EXPECT_EQ(card(c).reqCoins->text, std::to_string(c.cost)) << c.name;
            // The next pass builds another menu on the same profile, so this one goes first. Only
            // the manager's object is destroyed; the canvas and cards stay behind, unused once
            // makeMenu refills ui.
            engine.destroy(ui.menu->gameObject());
            driver.frames(1);
        }
    }
}

TEST_F(MainMenuUpgradesTest, DefaultLevelsShowTheirPricesAndLabels) {
    makeMenu();
    EXPECT_EQ(ui.upgrades[kDamage].nextLvl->text, "+5");
    EXPECT_EQ(ui.upgrades[kZoom].nextLvl->text, "+5");
    EXPECT_EQ(ui.upgrades[kBoxes].nextLvl->text, "+1");
    EXPECT_EQ(ui.upgrades[kBoxes].reqCoins->text, "50");
}

TEST_F(MainMenuUpgradesTest, PayingWithCashTakesThePriceRaisesTheLevelAndEarnsNoExperience) {
    for (const UpgradeCase& c : kUpgrades) {
        // 100 pays each first price but not the second: 10 is left against 140 for Damage and
        // Zoom, 50 against 60 for Boxes. That is why the button is expected to be off after the
        // purchase.
        profile->SetCash(100);
        profile->SetXps(10);
        makeMenu();
        clearFeedback();
        (menu().*c.press)(false);
        EXPECT_EQ(profile->Cash(), 100 - c.cost) << c.name;
        EXPECT_EQ((profile->*c.level)(), c.levelAfter) << c.name;
        EXPECT_EQ(profile->Xps(), 10) << c.name;
        EXPECT_EQ(card(c).nextLvl->text, c.labelAfter) << c.name;
        // Both labels of the one balance follow the purchase.
        EXPECT_EQ(ui.goldText->text, std::to_string(100 - c.cost)) << c.name;
        EXPECT_EQ(ui.cashText->text, std::to_string(100 - c.cost)) << c.name;
        EXPECT_EQ(card(c).reqCoins->text, c.costAfter) << c.name;
        EXPECT_EQ(ui.cashText->text, std::to_string(100 - c.cost)) << c.name;
        EXPECT_FALSE(card(c).button->interactable) << c.name;
        EXPECT_TRUE(card(c).watchAd->activeSelf()) << c.name;
        if (c.ownKey) {
            EXPECT_EQ(storedInt(c.ownKey), 5) << c.name;
        }
        EXPECT_EQ(clicks(), std::vector<std::string>{"click4"}) << c.name;
        EXPECT_EQ(pulses(), std::vector<std::string>{"Vibrate 5"}) << c.name;
        EXPECT_TRUE(card(c).effect->activeSelf()) << c.name;
        EXPECT_TRUE(upgradeParticle->activeSelf()) << c.name;

        // 0.55 s is just past the particle's 0.5 s; the next 1.5 s bring the total to 2.05 s, just
        // past the effect's 2 s.
        driver.advance(0.55);
        EXPECT_FALSE(upgradeParticle->activeSelf()) << c.name << ": the particle shows 0.5 s";
        EXPECT_TRUE(card(c).effect->activeSelf()) << c.name;
        driver.advance(1.5);
        EXPECT_FALSE(card(c).effect->activeSelf()) << c.name << ": the effect goes 2 s after";
        engine.destroy(ui.menu->gameObject());
        driver.frames(1);
    }
    EXPECT_EQ(storedInt("DamageLevel"), 5);
    EXPECT_EQ(storedInt("Zoom"), 5);
}

TEST_F(MainMenuUpgradesTest, TheDamageUpgradeAtTheDefaultsCosts90ThenShowsLevel10For140) {
    makeMenu();
    menu().OnClickDamageUpgrade(false);
    EXPECT_EQ(profile->Cash(), 10);
    EXPECT_EQ(ui.upgrades[kDamage].nextLvl->text, "+10");
    EXPECT_EQ(ui.upgrades[kDamage].reqCoins->text, "140");
    // 140 is the exact price at level 10, so the second purchase ends at zero; the level goes to
    // 15 and the record follows to 10, one step behind.
    profile->SetCash(140);
    menu().UpdateEeconomy(2);
    menu().OnClickDamageUpgrade(false);
    EXPECT_EQ(profile->Cash(), 0);
    EXPECT_EQ(profile->Damagelvl(), 15);
    EXPECT_EQ(storedInt("DamageLevel"), 10);
}

TEST_F(MainMenuUpgradesTest, AWatchedVideoRaisesTheLevelHalfASecondLaterAndTakesNoCash) {
    for (const UpgradeCase& c : kUpgrades) {
        profile->SetCash(0);
        makeMenu();
        clearFeedback();
        (menu().*c.press)(true);
        EXPECT_EQ(placement(), c.placement) << c.name;

        holdGame();  // the video holds the game; the reward runs in real time
        profile->ActionVideo(true);
        // 0.4 s and then 0.6 s in all bracket the half-second delay of the reward.
        driver.advance(0.4);
        EXPECT_EQ((profile->*c.level)(), c.levelBefore) << c.name;
        driver.advance(0.2);
        EXPECT_EQ((profile->*c.level)(), c.levelAfter) << c.name;
        EXPECT_EQ(profile->Cash(), 0) << c.name;
        EXPECT_EQ(card(c).nextLvl->text, c.labelAfter) << c.name;
        if (c.ownKey) {
            EXPECT_EQ(storedInt(c.ownKey), 5) << c.name;
        }
        EXPECT_TRUE(card(c).effect->activeSelf()) << c.name;
        EXPECT_EQ(clicks(), std::vector<std::string>{"click4"}) << c.name;

        // The next case uses the same engine and would otherwise begin with the time scale still
        // held.
        engine.time().setTimeScale(1);
        driver.advance(2.1);
        EXPECT_FALSE(card(c).effect->activeSelf()) << c.name;
        engine.destroy(ui.menu->gameObject());
        driver.frames(1);
        prefs.deleteAll();
    }
}

TEST_F(MainMenuUpgradesTest, AFailedVideoChangesNothing) {
    profile->SetCash(0);
    makeMenu();
    clearFeedback();
    menu().OnClickZoomUpgrade(true);
    profile->ActionVideo(false);
    // Twice the reward's delay, so a reward that came late would show here.
    driver.advance(1);
    EXPECT_EQ(profile->Zoomlvl(), 5);
    EXPECT_EQ(storedInt("Zoom"), 0);
    EXPECT_FALSE(ui.upgrades[kZoom].effect->activeSelf());
    EXPECT_TRUE(clicks().empty());
}

TEST_F(MainMenuUpgradesTest, TheVideoEffectGoesTwoSecondsAfterThePressNotAfterTheReward) {
    profile->SetCash(0);
    makeMenu();
    menu().OnClickBoxesUpgrade(true);
    // Counted from the press, the video ends at 1.8 s, the press's switch-off comes at 2 s, the
    // reward at 2.3 s and the checks at 2.4 s.
    driver.advance(1.8);  // the player watches for a while, the game running
    profile->ActionVideo(true);
    driver.advance(0.6);
    EXPECT_EQ(profile->Boxes(), 2);
    EXPECT_TRUE(ui.upgrades[kBoxes].effect->activeSelf())
        << "shown at the reward, after the press's switch-off has run";
}

TEST_F(MainMenuUpgradesTest, APressTheBalanceCannotPayIsRefusedAndTheButtonSetRight) {
    profile->SetCash(200);
    makeMenu();
    profile->SetCash(89);  // behind the menu's back: the button still reads affordable
    EXPECT_TRUE(ui.upgrades[kDamage].button->interactable);
    menu().OnClickDamageUpgrade(false);
    EXPECT_EQ(profile->Cash(), 89);
    EXPECT_EQ(profile->Damagelvl(), 5);
    // Zero is storedInt's fallback: the refused press wrote no record.
    EXPECT_EQ(storedInt("DamageLevel"), 0);
    EXPECT_FALSE(ui.upgrades[kDamage].button->interactable);
    EXPECT_EQ(logLines.count("the Damage upgrade costs 90 but the balance is 89"), 1);
}

TEST_F(MainMenuUpgradesTest, ADamagedNegativeLevelReadsAsTheDefaultWithOneLine) {
    profile->SetDamagelvl(-40);  // would price the upgrade at -360 and pay the player
    profile->SetCash(100);
    makeMenu();
    EXPECT_EQ(ui.upgrades[kDamage].nextLvl->text, "+5");
    EXPECT_EQ(ui.upgrades[kDamage].reqCoins->text, "90");
    menu().OnClickDamageUpgrade(false);
    EXPECT_EQ(profile->Cash(), 10);
    EXPECT_EQ(profile->Damagelvl(), 10);
    EXPECT_EQ(logLines.count("'Damagelvl' = -40 is outside"), 1);
}

TEST_F(MainMenuUpgradesTest, FillingTheUpgradeDisplayMarksTheRegistry) {
    ASSERT_TRUE(ReferenceManager::instance);
    // Cleared first, so that a true value afterwards must come from making the menu.
    ReferenceManager::instance->playerInit = false;
    makeMenu();
    EXPECT_TRUE(ReferenceManager::instance->playerInit);
}

}  // namespace
}  // namespace bc::test
