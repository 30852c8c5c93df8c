// The armory screen: what each overall level shows, the price at the edge of the balance,
// upgrades with cash and with a video through the last level, equipping guns and launchers,
// the video unlock of weapon 4, the tabs, the stats, and stored values or tables that would
// reach outside the five weapons or the ten levels.

#include <gtest/gtest.h>

#include "menu/armory_world.h"

namespace bc::test {
namespace {

// Drives the armory handler through the calls its buttons make and reads back what the screen
// shows and what was stored. controls() sums up the visible controls in letters: E for equip, B
// for buying with cash, V for the video upgrade, P for the price. The screen takes the level
// counters and stored values in when it is opened, so tests set these first and then call open or
// reopen. Weapons 0 to 2 are guns, 3 and 4 launchers, and upgrade levels are stored from 0 to 9
// but shown as 1 to 10.
class ArmoryTest : public ArmoryWorld {};

// Exact comparison is enough here, as the colours are fixed constants and not computed values.
bool sameColour(Colour a, Colour b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(ArmoryTest, BeforeTheFirstLevelWeaponZeroShowsWithoutAnyControl) {
    makeArmory();
    open();
    EXPECT_EQ(a().CurrentLvl, 0);
    EXPECT_EQ(controls(), "");
    EXPECT_EQ(weaponShown(), 0);
    EXPECT_EQ(a().Guntext->text, "COLT 1851 NAVY");
    EXPECT_FALSE(lockShown(0));
    for (int w = 1; w < kWeaponCount; ++w) EXPECT_TRUE(lockShown(w)) << w;
    for (int w = 0; w < kWeaponCount; ++w) {
        EXPECT_EQ(levelLabel(w), "Level 1") << w;
        // The bar is the shown level out of ten: stored level 0 is labelled "Level 1" and fills 1
        // / 10.
        EXPECT_FLOAT_EQ(levelBar(w), 0.1f) << w;
    }
    EXPECT_EQ(a().GunBtn->sprite, a().GunBtnOnSprite);
    EXPECT_EQ(a().GearBtn->sprite, a().GearBtnOffSprite);
    EXPECT_TRUE(shown(a().GunBar));
    EXPECT_FALSE(shown(a().GearBar));
    EXPECT_TRUE(ui.gunsModel->activeSelf());

    // Other weapons offer nothing either: none can be equipped yet.
    armory->SelectedGun(1);
    EXPECT_EQ(controls(), "");
    armory->SelectedGun(0);
    EXPECT_EQ(controls(), "");
}

TEST_F(ArmoryTest, LockIconsFollowTheOverallLevelAtEachActivation) {
    struct Case {
        int level, multiplier;
        bool lock1, lock2, lock3;
    };
    // Weapon 3 opens at overall level 2, weapon 1 at 6 and weapon 2 at 10, so the rows sit on both
    // sides of each limit. The last row reaches 10 through the multiplier alone, since the overall
    // level is the sum of both counters.
    const Case cases[] = {
        {1, 0, true, true, true},   {2, 0, true, true, false},  {5, 0, true, true, false},
        {6, 0, false, true, false}, {9, 0, false, true, false}, {0, 10, false, false, false},
    };
    makeArmory();
    for (const Case& c : cases) {
        setCounters(c.level, c.multiplier);
        // The icons follow the counters only when the screen is activated again.
        reopen();
        const int overall = c.level + c.multiplier;
        EXPECT_EQ(a().CurrentLvl, overall);
        EXPECT_EQ(lockShown(1), c.lock1) << overall;
        EXPECT_EQ(lockShown(2), c.lock2) << overall;
        EXPECT_EQ(lockShown(3), c.lock3) << overall;
        EXPECT_TRUE(lockShown(4)) << overall << ": weapon 4 waits for its video";
    }
}

TEST_F(ArmoryTest, AtExactlyThePriceCashBuysInYellowAndOneBelowOnlyTheVideoInRed) {
    struct Case {
        const char* name;
        int weapon;
        int storedLevel;
        int price;
    };
    // The stored level is the index into the price table of the weapon's kind. At level 0 a gun
    // costs 100 and a launcher 200; level 8 is the last one with an upgrade left to buy.
    const Case cases[] = {
        {"gun at level 0", 0, 0, 100},       {"gun at level 4", 0, 4, 400},
        {"gun at level 8", 0, 8, 1000},      {"launcher at level 0", 3, 0, 200},
        {"launcher at level 8", 3, 8, 1600},
    };
    makeArmory();
    // Overall level 5 is enough to equip weapon 3, which the launcher rows need.
    setCounters(5, 0);
    for (const Case& c : cases) {
        for (int cash : {c.price, c.price - 1}) {
            prefs.setInt(GunLevelKey(c.weapon), c.storedLevel);
            profile->SetCash(cash);
            reopen();
            if (c.weapon != 0) {
                // The upgrade controls belong to the equipped weapon only, so the launcher has to
                // be selected and equipped before its price can be checked. The equip button stays
                // visible afterwards, which is why the expected letters start with E.
                armory->SelectBar(0);  // the launcher tab opens on weapon 3
                armory->EquipBtnCall();
            }
            const bool affordable = cash == c.price;
            EXPECT_EQ(controls(),
                      affordable ? (c.weapon ? "EBP" : "BP") : (c.weapon ? "EVP" : "VP"))
                << c.name << " with " << cash;
            EXPECT_EQ(price().text, std::to_string(c.price)) << c.name;
            EXPECT_TRUE(sameColour(price().colour, affordable
                                                       ? Colour{1, 0.92156863f, 0.015686275f, 1}
                                                       : Colour{1, 0, 0, 1}))
                << c.name << " with " << cash;
        }
    }
}

TEST_F(ArmoryTest, UpgradingEquippedWeaponTwoFromLevelZeroWithCash) {
    setCounters(0, 10);  // overall level 10: weapon 2 can be equipped
    profile->SetCash(1000);
    // A known start turns the 5 to 9 points earned by spending into the range 15 to 19 checked
    // below.
    profile->SetXps(10);
    makeArmory();
    open();
    armory->SelectedGun(2);
    EXPECT_EQ(controls(), "E") << "not equipped yet: only the equip button";
    EXPECT_FALSE(lockShown(2));
    armory->EquipBtnCall();
    EXPECT_EQ(controls(), "EBP");
    EXPECT_EQ(price().text, "100");

    clearFeedback();
    armory->BuyBtnCall();
    EXPECT_EQ(profile->Cash(), 900);
    EXPECT_EQ(prefs.getInt("Gun2", -1), 1);
    EXPECT_EQ(levelLabel(2), "Level 2");
    EXPECT_FLOAT_EQ(levelBar(2), 0.2f);
    // The number in the level event is the stored level after the upgrade, 1 here, although the
    // label reads "Level 2".
    EXPECT_EQ(otherEvents(), (std::vector<std::string>{"EquipGun_2", "Gun_2Level_1"}));
    EXPECT_EQ(ui.cashText->text, "900");
    EXPECT_GE(profile->Xps(), 15) << "spending through AddCash earns 5 to 9 experience";
    EXPECT_LE(profile->Xps(), 19);
    EXPECT_EQ(price().text, "150");
    EXPECT_TRUE(shown(a().Explosion));
    EXPECT_EQ(levelLabel(0), "Level 1") << "only weapon 2 went up";

    driver.advance(2);
    EXPECT_FALSE(shown(a().Explosion)) << "the effect shows for a moment";
    armory->BuyBtnCall();
    EXPECT_TRUE(shown(a().Explosion)) << "and is restarted by the next upgrade";
    EXPECT_EQ(prefs.getInt("Gun2", -1), 2);
    // The second upgrade costs the 150 shown after the first: 900 - 150 = 750.
    EXPECT_EQ(profile->Cash(), 750);
}

TEST_F(ArmoryTest, LevelNineIsFinalAndNothingTakesAWeaponPastIt) {
    setCounters(3, 0);
    profile->SetCash(100000);
    // Stored level 9 is the top: it is labelled "Level 10", fills the bar and has no next price.
    // The balance is large, so money cannot be the reason why an upgrade is refused.
    prefs.setInt("Gun0", 9);
    makeArmory();
    open();
    EXPECT_EQ(controls(), "");
    EXPECT_EQ(levelLabel(0), "Level 10");
    EXPECT_FLOAT_EQ(levelBar(0), 1.0f);

    armory->BuyBtnCall();  // a press that the screen no longer offers
    EXPECT_EQ(prefs.getInt("Gun0", -1), 9);
    EXPECT_EQ(profile->Cash(), 100000);

    // The last cash upgrade, from 8, hides every control.
    prefs.setInt("Gun0", 8);
    reopen();
    EXPECT_EQ(controls(), "BP");
    armory->BuyBtnCall();
    EXPECT_EQ(prefs.getInt("Gun0", -1), 9);
    EXPECT_EQ(controls(), "");
    EXPECT_EQ(levelLabel(0), "Level 10");
}

TEST_F(ArmoryTest, EquippingStoresTheWeaponAndTheSelectKeyOfItsKind) {
    struct Case {
        int weapon;
        const char* selectKey;
        const char* otherKey;
    };
    const Case cases[] = {{3, "LauncherSelect", "GunSelect"}, {1, "GunSelect", "LauncherSelect"}};
    for (const Case& c : cases) {
        setCounters(6, 0);
        profile->SetCash(1000);
        makeArmory();
        open();
        // Opening the launcher tab already selects weapon 3, while guns are on the tab that is
        // open from the start.
        if (IsLauncher(c.weapon)) armory->SelectBar(0);
        armory->SelectedGun(c.weapon);
        ASSERT_EQ(controls(), "E") << c.weapon;
        clearFeedback();
        armory->EquipBtnCall();
        EXPECT_EQ(prefs.getInt("EquipGun", -1), c.weapon);
        EXPECT_EQ(prefs.getInt(c.selectKey, -1), c.weapon);
        // Each kind keeps its own last choice, so equipping a launcher must leave the gun's key
        // unwritten, and the other way round.
        EXPECT_FALSE(prefs.hasKey(c.otherKey)) << c.weapon;
        EXPECT_EQ(otherEvents().back(), "EquipGun_" + std::to_string(c.weapon));
        EXPECT_EQ(a().EquipGunIndex, c.weapon);
        EXPECT_EQ(controls(), "EBP") << "the equipped weapon offers its upgrade";
        engine.destroy(ui.menu->gameObject());
        driver.frames(1);
        // Also removes the LauncherSelect key written by the first case, which the second case
        // expects to be absent.
        prefs.deleteAll();
    }
}

TEST_F(ArmoryTest, ANewMenuVisitTreatsWeaponZeroAsEquippedWhileTheStoreKeepsTheChoice) {
    setCounters(6, 0);
    // The stored choice and the index held by the screen are separate: opening starts the index at
    // 0 and leaves the stored 3 as it is.
    prefs.setInt("EquipGun", 3);
    makeArmory();
    open();
    EXPECT_EQ(a().EquipGunIndex, 0);
    EXPECT_EQ(controls(), "BP") << "weapon 0 offers its upgrade";
    armory->SelectBar(0);
    EXPECT_EQ(controls(), "E") << "weapon 3 must be equipped again in this visit";
    EXPECT_EQ(prefs.getInt("EquipGun", -1), 3);
}

TEST_F(ArmoryTest, WeaponFourAsksForAVideoAtOnceAndUnlocksHalfASecondAfterIt) {
    setCounters(1, 0);
    makeArmory();
    open();
    armory->SelectBar(0);
    EXPECT_EQ(controls(), "") << "weapon 3 wants overall level 2";
    // Selecting the locked weapon is itself the request for the video; no further button is
    // pressed.
    armory->SelectedGun(4);
    EXPECT_EQ(placement(), "WatchVideoGunUnlock");
    EXPECT_EQ(controls(), "");
    EXPECT_EQ(weaponShown(), 4);
    EXPECT_TRUE(lockShown(4));

    // A failed video changes nothing.
    profile->ActionVideo(false);
    driver.advance(1);
    EXPECT_FALSE(prefs.hasKey("RewardedGunUnlocked_4"));
    EXPECT_TRUE(lockShown(4));

    // From here the game's time stands still, so the half second before the unlock has to run on
    // real time. The checks at 0.4 s and 0.6 s enclose it.
    holdGame();
    profile->ActionVideo(true);
    driver.advance(0.4);
    EXPECT_FALSE(prefs.hasKey("RewardedGunUnlocked_4"));
    driver.advance(0.2);
    EXPECT_EQ(prefs.getInt("RewardedGunUnlocked_4", 0), 1);
    EXPECT_EQ(controls(), "E") << "unlocked, and overall level 1 + 1 reaches its unlock level 1";
    EXPECT_FALSE(lockShown(4));
    engine.time().setTimeScale(1);

    reopen();
    EXPECT_FALSE(lockShown(4)) << "gone on the next activation";
    armory->SelectBar(0);
    // A marker that a new request would overwrite, which shows that selecting the unlocked weapon
    // asks for nothing.
    prefs.setString(Controller::kRewardedAdPlacementKey, "<untouched>");
    armory->SelectedGun(4);
    EXPECT_EQ(placement(), "<untouched>") << "no second video";
    EXPECT_EQ(controls(), "E");
}

TEST_F(ArmoryTest, TabsIgnoreTheOpenTabAndOpenOnTheirFirstWeapon) {
    setCounters(6, 0);
    makeArmory();
    open();
    armory->SelectBar(1);  // the gun tab, already open
    EXPECT_EQ(clicks(), std::vector<std::string>{"click0"}) << "the tap still clicks";
    EXPECT_EQ(a().GunSelect, 0);
    EXPECT_TRUE(shown(a().GunBar));

    // The argument and GunSelect count in opposite directions: SelectBar(0) opens the launchers
    // and sets GunSelect to 1, SelectBar(1) opens the guns and sets it to 0.
    armory->SelectBar(0);
    EXPECT_EQ(a().GunSelect, 1);
    EXPECT_EQ(a().gunIndex, 3);
    EXPECT_EQ(weaponShown(), 3);
    EXPECT_EQ(a().Guntext->text, "Skyhammer");
    EXPECT_EQ(a().GunBtn->sprite, a().GunBtnOffSprite);
    EXPECT_EQ(a().GearBtn->sprite, a().GearBtnOnSprite);
    EXPECT_FALSE(shown(a().GunBar));
    EXPECT_TRUE(shown(a().GearBar));
    for (Transform* entry : a().GearBar->transform().children()) {
        EXPECT_TRUE(entry->gameObject().activeSelf()) << entry->gameObject().name();
    }
    // The entries of the closed tab are switched off one by one, in addition to the bar that holds
    // them.
    for (Transform* entry : a().GunBar->transform().children()) {
        EXPECT_FALSE(entry->gameObject().activeSelf()) << entry->gameObject().name();
    }

    armory->SelectedGun(4);
    // If the open tab were opened afresh, the selection would fall back to weapon 3, the first of
    // the launchers.
    armory->SelectBar(0);  // the launcher tab, already open: weapon 4 stays
    EXPECT_EQ(a().gunIndex, 4);
    EXPECT_EQ(a().GunSelect, 1);

    armory->SelectBar(1);
    EXPECT_EQ(a().GunSelect, 0);
    EXPECT_EQ(a().gunIndex, 0);
    EXPECT_EQ(weaponShown(), 0);
    EXPECT_EQ(a().Guntext->text, "COLT 1851 NAVY");
    EXPECT_EQ(a().GunState.at(0)->text, "30");
    EXPECT_TRUE(shown(a().GunBar));
    EXPECT_FALSE(shown(a().GearBar));
    EXPECT_TRUE(shown(a().BuyBtn)) << "weapon 0 is the equipped one and offers its upgrade";
}

TEST_F(ArmoryTest, StatsShowTheFixedTextsAndTheirBarsOutOf300) {
    struct Case {
        int weapon;
        const char* texts[4];
        float bars[3];  // stats 1, 3 and 4
    };
    // Each bar is the number in its label divided by 300: "30" fills 0.1 and "120" fills 0.4. The
    // second stat is a duration in seconds and is left out of the bars array, so bars[1] and
    // bars[2] belong to labels 2 and 3.
    const Case cases[] = {
        {0, {"30", "5 sec", "80", "70"}, {0.1f, 80 / 300.0f, 70 / 300.0f}},
        {2, {"70", "9 sec", "120", "110"}, {70 / 300.0f, 0.4f, 110 / 300.0f}},
        {3, {"100", "2 sec", "200", "150"}, {1 / 3.0f, 2 / 3.0f, 0.5f}},
        {4, {"200", "2 sec", "250", "190"}, {2 / 3.0f, 250 / 300.0f, 190 / 300.0f}},
    };
    // At overall level 1 weapons 2 and 3 are still locked, yet their stats are shown. Weapon 4 is
    // stored as unlocked, so selecting it does not ask for a video.
    setCounters(1, 0);
    prefs.setInt("RewardedGunUnlocked_4", 1);
    makeArmory();
    open();
    // Whatever this bar shows after opening is the reference; selecting weapons must not change
    // it.
    const float durationBar = a().GunStateBar.at(1)->fillAmount();
    for (const Case& c : cases) {
        armory->SelectedGun(c.weapon);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(a().GunState.at(s)->text, c.texts[s]) << c.weapon;
        EXPECT_NEAR(a().GunStateBar.at(0)->fillAmount(), c.bars[0], 1e-6) << c.weapon;
        EXPECT_NEAR(a().GunStateBar.at(2)->fillAmount(), c.bars[1], 1e-6) << c.weapon;
        EXPECT_NEAR(a().GunStateBar.at(3)->fillAmount(), c.bars[2], 1e-6) << c.weapon;
        EXPECT_EQ(a().GunStateBar.at(1)->fillAmount(), durationBar) << "the duration has no bar";
    }
    // Another index only recomputes the bars from what the labels say.
    a().GunState.at(0)->text = "150";
    // There is no weapon 7, so the labels stay as they are and only the bars are computed anew:
    // 150 / 300 = 0.5. The "190" is left over from weapon 4, the last case of the loop.
    armory->Gunstate(7);
    EXPECT_FLOAT_EQ(a().GunStateBar.at(0)->fillAmount(), 0.5f);
    EXPECT_EQ(a().GunState.at(3)->text, "190");
}

TEST_F(ArmoryTest, AWatchedVideoUpgradesTheEquippedWeaponWithoutCashOrEvent) {
    setCounters(2, 0);
    // Less than the first price of 100, so the video takes the place of the buy button.
    profile->SetCash(50);
    makeArmory();
    open();
    EXPECT_EQ(controls(), "VP");
    armory->UpgradedBtnCall();
    // The placement names the level the weapon has before the upgrade, so it reads 0 here and 1
    // once the video has paid.
    EXPECT_EQ(placement(), "Gun_0Level_0");

    profile->ActionVideo(false);
    driver.advance(1);
    // The key must be missing altogether: a failed video does not even store the old level.
    EXPECT_FALSE(prefs.hasKey("Gun0")) << "a failed video changes nothing";

    holdGame();
    profile->ActionVideo(true);
    // 0.4 s and then 0.6 s after the result, on either side of the half-second delay, with the
    // game held to show that it is real time.
    driver.advance(0.4);
    EXPECT_FALSE(prefs.hasKey("Gun0"));
    driver.advance(0.2);
    EXPECT_EQ(prefs.getInt("Gun0", -1), 1);
    EXPECT_EQ(profile->Cash(), 50);
    EXPECT_EQ(levelLabel(0), "Level 2");
    EXPECT_EQ(price().text, "150");
    EXPECT_TRUE(shown(a().Explosion));
    EXPECT_TRUE(otherEvents().empty());

    armory->UpgradedBtnCall();
    EXPECT_EQ(placement(), "Gun_0Level_1");
}

TEST_F(ArmoryTest, AVideoHandedOverAgainNeverTakesAWeaponPastLevelNine) {
    setCounters(2, 0);
    profile->SetCash(0);
    // One step below the top, so only a single upgrade is left to give.
    prefs.setInt("Gun0", 8);
    makeArmory();
    open();
    armory->UpgradedBtnCall();
    for (int completion = 0; completion < 3; ++completion) {
        profile->ActionVideo(true);  // the broker keeps the callback and can deliver it again
        // Longer than the payout delay, so each result is settled before the next arrives. The
        // first takes the weapon from 8 to 9; the other two find it at its last level and log one
        // line each.
        driver.advance(0.6);
    }
    EXPECT_EQ(prefs.getInt("Gun0", -1), 9);
    EXPECT_EQ(levelLabel(0), "Level 10");
    EXPECT_EQ(controls(), "");
    EXPECT_EQ(logLines.count("weapon 0 is already at its last level"), 2);
}

TEST_F(ArmoryTest, AVideoRewardDueAfterTheSceneIsGoneIsDropped) {
    setCounters(2, 0);
    profile->SetCash(0);
    makeArmory();
    open();
    armory->UpgradedBtnCall();
    profile->ActionVideo(true);
    // The reward is still waiting out its half second when the menu and the shop screen are
    // destroyed. The second that follows goes well past its due time, and the upgrade must not
    // reach the store.
    engine.destroy(ui.menu->gameObject());
    engine.destroy(ui.screen(ScreenType::Shop));
    driver.advance(1);
    EXPECT_FALSE(prefs.hasKey("Gun0"));
}

TEST_F(ArmoryTest, DamagedStoredValuesAreRepairedWithOneLineEach) {
    struct Case {
        const char* key;
        int stored;
    };
    // One level above 9, one below 0, and an unlock mark that is neither 0 nor 1. Each is replaced
    // by 0 and not moved to the nearest valid value, so a stored 12 becomes level 0 and not 9.
    const Case cases[] = {{"Gun0", 12}, {"Gun3", -2}, {"RewardedGunUnlocked_4", 7}};
    for (const Case& c : cases) {
        prefs.deleteAll();
        setCounters(2, 0);
        prefs.setInt(c.key, c.stored);
        makeArmory();
        // Cleared after the setup, so the one line expected for each value has to come from
        // opening the screen.
        logLines.clear();
        open();
        // The default of -99 tells a repaired 0 from a key that was deleted or never written.
        EXPECT_EQ(prefs.getInt(c.key, -99), 0) << c.key << " repaired in the store";
        EXPECT_EQ(
            logLines.count(std::string("stored '") + c.key + "' = " + std::to_string(c.stored)), 1)
            << c.key;
        EXPECT_EQ(levelLabel(0), "Level 1") << c.key;
        EXPECT_EQ(controls(), "BP") << c.key;
        engine.destroy(ui.menu->gameObject());
        engine.destroy(ui.screen(ScreenType::Shop));
        driver.frames(1);
    }
}

TEST_F(ArmoryTest, TheEquippedWeaponTheLevelReadsIsAlwaysOneOfTheFive) {
    // -1 and 5 lie directly outside the valid 0 to 4. No screen is built: EquippedWeapon itself
    // checks the value, returns 0 and writes the repair back to the store.
    for (int stored : {-1, 5, 40}) {
        prefs.setInt("EquipGun", stored);
        logLines.clear();
        EXPECT_EQ(EquippedWeapon(*profile), 0) << stored;
        EXPECT_EQ(prefs.getInt("EquipGun", -99), 0) << stored;
        EXPECT_EQ(logLines.count("stored 'EquipGun'"), 1) << stored;
    }
    prefs.setInt("EquipGun", 4);
    EXPECT_EQ(EquippedWeapon(*profile), 4);
}

TEST_F(ArmoryTest, APriceTableShorterThanTheLevelsOffersNoUpgradeAndSaysSoOnce) {
    content::Weapons weapons = shippedWeapons();
    // Covers stored levels 0 to 2 only, so level 5 has no price although it is below the last
    // level. The balance of 5000 rules out lack of money as the reason for the missing controls.
    weapons.GunUpgradedVal = {100, 150, 220};
    setCounters(2, 0);
    profile->SetCash(5000);
    prefs.setInt("Gun0", 5);
    makeArmory(weapons);
    open();
    EXPECT_EQ(controls(), "");
    // The buy press and the new selection meet the missing price again after the opening did, yet
    // the log must still hold one line.
    armory->BuyBtnCall();
    armory->SelectedGun(0);
    EXPECT_EQ(prefs.getInt("Gun0", -1), 5);
    EXPECT_EQ(profile->Cash(), 5000);
    EXPECT_EQ(logLines.count("the gun price table has no price for level 5 (3 entries)"), 1);
}

TEST_F(ArmoryTest, ABuyPressTheBalanceCannotPayIsRefusedAndTheButtonsSetRight) {
    setCounters(2, 0);
    // Exactly the first price, so the buy button is offered when the screen opens.
    profile->SetCash(100);
    makeArmory();
    open();
    EXPECT_EQ(controls(), "BP");
    profile->SetCash(99);  // behind the screen's back: the buy button still shows
    // The balance is checked again at the press. The refusal takes no cash and stores no level,
    // and it also refreshes the controls, so the video replaces the buy button without reopening.
    armory->BuyBtnCall();
    EXPECT_EQ(profile->Cash(), 99);
    EXPECT_FALSE(prefs.hasKey("Gun0"));
    EXPECT_EQ(controls(), "VP");
    EXPECT_EQ(logLines.count("the upgrade of weapon 0 costs 100 but the balance is 99"), 1);
}

TEST_F(ArmoryTest, ASelectionOutsideTheFiveWeaponsChangesNothing) {
    setCounters(6, 0);
    makeArmory();
    open();
    // The nearest indices on either side of 0 to 4. Weapon 0 stays selected with its controls, and
    // each attempt logs a line of its own, two in all.
    for (int index : {-1, 5}) {
        armory->SelectedGun(index);
        EXPECT_EQ(a().gunIndex, 0) << index;
        EXPECT_EQ(weaponShown(), 0) << index;
        EXPECT_EQ(controls(), "BP") << index;
    }
    EXPECT_EQ(logLines.count("there is no weapon"), 2);
}

}  // namespace
}  // namespace bc::test
