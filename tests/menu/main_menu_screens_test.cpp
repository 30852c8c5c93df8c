// The main menu's screens: what creation shows, the screen state machine with its one step of
// history, the back button on full screens and overlays, the settings toggle, and the buttons
// that only report, open an address or quit.

#include <gtest/gtest.h>

#include "menu/main_menu_world.h"

namespace bc::test {
namespace {

using ST = ScreenType;

class MainMenuScreensTest : public MainMenuWorld {
protected:
    // Which screen roots are shown, in ScreenType order, as "1" or "0" (missing types read "-").
    std::string roots() const {
        // The columns are Main, Store, Shop, Exit, Loading and BonusLevel. "001000" is Shop alone,
        // "100100" is Exit over Main, and "01-000" is Store in a menu built without Shop.
        std::string out;
        for (GameObject* root : ui.screens) out += !root ? '-' : root->activeSelf() ? '1' : '0';
        return out;
    }
};

TEST_F(MainMenuScreensTest, CreationOpensMainWithTheBalanceRewardAndProgressStrip) {
    struct Case {
        int levelIndex;
        const char* reward;
        std::vector<std::string> strip;
    };
    // Markers before the current level read "prev" and those after it "next", so index 4 gives
    // four "prev", one "current" and five "next".
    const std::vector<std::string> first = {"current", "next", "next", "next", "next",
                                            "next",    "next", "next", "next", "next"};
    const std::vector<std::string> fifth = {"prev", "prev", "prev", "prev", "current",
                                            "next", "next", "next", "next", "next"};
    const std::vector<std::string> last = {"prev", "prev", "prev", "prev", "prev",
                                           "prev", "prev", "prev", "prev", "current"};
    for (const Case& c : {Case{0, "+100", first}, Case{4, "+500", fifth}, Case{9, "+1000", last}}) {
        // Level and balance are set before makeMenu() because creation reads them. The reward
        // follows the level: index 0 gives +100, index 4 gives +500 and index 9 gives +1000.
        profile->SetCurrentLevel(c.levelIndex);
        profile->SetCash(1234567);
        makeMenu();
        EXPECT_EQ(MainMenuManager::Instance.get(), ui.menu);
        EXPECT_EQ(menu().currentLvl, c.levelIndex);
        EXPECT_EQ(menu().currentScreen, ST::Main);
        // Exit is only the starting value of the history; no switch has happened yet.
        EXPECT_EQ(menu().prevScreen, ST::Exit);
        EXPECT_EQ(roots(), "100000");
        EXPECT_TRUE(ui.topBar->activeSelf());
        EXPECT_TRUE(ui.settingsBtn->activeSelf());
        EXPECT_FALSE(ui.backBtn->activeSelf());
        EXPECT_EQ(ui.goldText->text, "1,234,567");
        EXPECT_EQ(ui.cashText->text, "1,234,567");
        EXPECT_EQ(ui.cashRewardText->text, c.reward);
        std::vector<std::string> strip;
        for (Image* marker : ui.markers) strip.push_back(marker->sprite);
        EXPECT_EQ(strip, c.strip) << "level index " << c.levelIndex;
        // Each case needs a new menu, so the old one is removed and a frame run before the next is
        // made and becomes Instance.
        engine.destroy(ui.menu->gameObject());
        driver.frames(1);
    }
    // One event for each of the three menus created above.
    EXPECT_EQ(designEvents(),
              (std::vector<std::string>{"QV_SCREEN_MainMenuOpen", "QV_SCREEN_MainMenuOpen",
                                        "QV_SCREEN_MainMenuOpen"}));
}

TEST_F(MainMenuScreensTest, DamagedLevelIndexAndAnEmptyStripFallBackWithOneLineEach) {
    // 12 lies outside 0 to 9, so the menu falls back to index 0, which is why the reward below
    // reads +100. The empty strip is a separate problem with a log line of its own.
    profile->SetCurrentLevel(12);
    MainMenuShape shape;
    shape.markers = 0;
    makeMenu(shape);
    EXPECT_EQ(menu().currentLvl, 0);
    EXPECT_EQ(ui.cashRewardText->text, "+100");
    EXPECT_EQ(logLines.count("'BrindlecourtCurrentLevel' = 12 is outside 0 to 9"), 1);
    EXPECT_EQ(logLines.count("progress strip has no markers"), 1);
}

TEST_F(MainMenuScreensTest, SetScreenWithTheCurrentScreenChangesNothingNotEvenTheHistory) {
    makeMenu();
    ui.topBar->setActive(false);  // by hand: a screen change would set it again
    menu().SetScreen(ST::Main);
    EXPECT_EQ(menu().prevScreen, ST::Exit);
    EXPECT_FALSE(ui.topBar->activeSelf());

    menu().SetScreen(ST::Store);
    menu().SetScreen(ST::Shop);
    // The repeated request must not touch the history. If it did, prevScreen would become Shop and
    // the way back to Store would be lost.
    menu().SetScreen(ST::Shop);
    EXPECT_EQ(menu().currentScreen, ST::Shop);
    EXPECT_EQ(menu().prevScreen, ST::Store);
    EXPECT_EQ(roots(), "001000");
}

TEST_F(MainMenuScreensTest, EachScreenSetsTheTopBarBackButtonAndGunModel) {
    struct Case {
        ST type;
        const char* roots;
        bool topBar, back, settings, gun;
    };
    for (const Case& c : {
             Case{ST::Store, "010000", true, true, false, false},
             Case{ST::Shop, "001000", true, true, false, true},
             Case{ST::Exit, "100100", true, true, false, false},  // an overlay over Main
             Case{ST::Loading, "000010", false, false, true, false},
             Case{ST::BonusLevel, "000001", false, false, true, false},
         }) {
        makeMenu();
        menu().SetScreen(ST::Shop);  // the gun model is up before each switch
        // Main is a full screen and hides the gun model, so the model is switched on by hand
        // afterwards. Each case then starts on Main with the model showing, and a switch that
        // should hide it has something to hide.
        menu().SetScreen(ST::Main);
        ui.gunsModel->setActive(true);
        menu().SetScreen(c.type);
        const char* name = screenTypeName(c.type);
        EXPECT_EQ(roots(), c.roots) << name;
        EXPECT_EQ(ui.topBar->activeSelf(), c.topBar) << name;
        EXPECT_EQ(ui.backBtn->activeSelf(), c.back) << name;
        EXPECT_EQ(ui.settingsBtn->activeSelf(), c.settings) << name;
        // An overlay leaves the gun model as it was; a full screen hides it unless it is Shop.
        EXPECT_EQ(ui.gunsModel->activeSelf(), c.gun || c.type == ST::Exit) << name;
        engine.destroy(ui.menu->gameObject());
        driver.frames(1);
    }
}

TEST_F(MainMenuScreensTest, BackButtonOnEachScreen) {
    struct Case {
        const char* what;
        std::vector<ST> overlays;
        std::vector<ST> path;  // screens opened after creation, in order
        ST after;
        const char* roots;
    };
    // Overlays go back to the screen they were opened on, full screens go home to Main, and
    // Loading and BonusLevel ignore the button. Exit appears in both roles: opened from Store it
    // returns to Store as an overlay, but to Main when the list of overlays is empty.
    for (const Case& c : {
             Case{"Main opens the quit confirmation", {ST::Exit}, {}, ST::Exit, "100100"},
             Case{"Store goes home", {ST::Exit}, {ST::Store}, ST::Main, "100000"},
             Case{"Shop goes home", {ST::Exit}, {ST::Shop}, ST::Main, "100000"},
             Case{"the overlay returns to Main", {ST::Exit}, {ST::Exit}, ST::Main, "100000"},
             Case{"the overlay returns to where it opened",
                  {ST::Exit},
                  {ST::Store, ST::Exit},
                  ST::Store,
                  "010000"},
             Case{"a full-screen Exit goes home", {}, {ST::Store, ST::Exit}, ST::Main, "100000"},
             Case{"Loading stays", {ST::Exit}, {ST::Loading}, ST::Loading, "000010"},
             Case{"BonusLevel stays", {ST::Exit}, {ST::BonusLevel}, ST::BonusLevel, "000001"},
         }) {
        MainMenuShape shape;
        // Whether a screen is an overlay comes from its record and not from its type, so each case
        // sets the list before the menu is built.
        shape.overlays = c.overlays;
        makeMenu(shape);
        for (ST type : c.path) menu().SetScreen(type);
        // Drops whatever was recorded so far, leaving only the feedback of the back press.
        clearFeedback();
        menu().OnBackButton();
        EXPECT_EQ(menu().currentScreen, c.after) << c.what;
        EXPECT_EQ(roots(), c.roots) << c.what;
        // The click and the pulse come even on Loading and BonusLevel, where the screen does not
        // change.
        EXPECT_EQ(clicks(), std::vector<std::string>{"click0"}) << c.what;
        EXPECT_EQ(pulses(), std::vector<std::string>{"Vibrate 5"}) << c.what;
        engine.destroy(ui.menu->gameObject());
        driver.frames(1);
    }
}

TEST_F(MainMenuScreensTest, BackFromAnOverlayOpenedOnAnOverlayClosesItAndReturnsOneStep) {
    MainMenuShape shape;
    shape.overlays = {ST::Exit, ST::BonusLevel};
    makeMenu(shape);
    // From Main, opening Exit and then BonusLevel leaves BonusLevel current with Exit as the
    // previous screen. Going back makes Exit current and BonusLevel previous, so a second press
    // returns to BonusLevel and never reaches Main.
    menu().SetScreen(ST::Exit);
    menu().SetScreen(ST::BonusLevel);
    // An overlay hides nothing beneath it, so Main, Exit and BonusLevel are all shown.
    EXPECT_EQ(roots(), "100101");

    menu().OnBackButton();
    EXPECT_EQ(menu().currentScreen, ST::Exit);
    EXPECT_EQ(roots(), "100100") << "the overlay left behind is closed";
    menu().OnBackButton();
    EXPECT_EQ(menu().currentScreen, ST::BonusLevel) << "one step of history only";
}

TEST_F(MainMenuScreensTest, AScreenWithoutARecordIsRefusedAndChangesNothing) {
    MainMenuShape shape;
    shape.missing = {ST::Shop};
    makeMenu(shape);
    menu().SetScreen(ST::Store);
    // The armoury button asks for Shop, which has no record here. The refusal has to come before
    // anything is switched off, or Store would vanish with nothing in its place; the history also
    // stays at Main.
    menu().OnArmouryButton();
    EXPECT_EQ(menu().currentScreen, ST::Store);
    EXPECT_EQ(menu().prevScreen, ST::Main);
    EXPECT_EQ(roots(), "01-000");
    EXPECT_EQ(logLines.count("no screen record for Shop; staying on Store"), 1);
}

TEST_F(MainMenuScreensTest, SettingsButtonTogglesThePanelAndOnlyOpeningClicksAndReports) {
    makeMenu();
    menu().OnSettingsButton();
    EXPECT_TRUE(ui.settings->activeSelf());
    EXPECT_TRUE(menu().isSettingShown);
    // Closing adds neither a click nor an event, so both lists below still hold just the entry
    // from opening.
    menu().OnSettingsButton();
    EXPECT_FALSE(ui.settings->activeSelf());
    EXPECT_FALSE(menu().isSettingShown);
    EXPECT_EQ(clicks(), std::vector<std::string>{"click0"});
    EXPECT_EQ(buttonEvents(), "QV_BTN_SettingBtn");
}

TEST_F(MainMenuScreensTest, NavigationButtonsClickOpenTheirScreenAndReport) {
    makeMenu();
    menu().OnShopButton();
    EXPECT_EQ(menu().currentScreen, ST::Store);
    menu().OnArmouryButton();
    EXPECT_EQ(menu().currentScreen, ST::Shop);
    // Play returns to Main with a click and a pulse but reports no button event, so four presses
    // give four clicks and only three event names.
    menu().OnPlayButton();
    EXPECT_EQ(menu().currentScreen, ST::Main);
    // The gold popup clicks and reports although the screen stays on Main.
    menu().OnGoldPopup();
    EXPECT_EQ(menu().currentScreen, ST::Main);
    EXPECT_EQ(clicks(), (std::vector<std::string>{"click0", "click0", "click0", "click0"}));
    EXPECT_EQ(pulses(), std::vector<std::string>(4, "Vibrate 5"));
    EXPECT_EQ(buttonEvents(), "QV_BTN_ShopBtn QV_BTN_WeaponBtn QV_BTN_GoldPopup");
}

TEST_F(MainMenuScreensTest, PrivacyAndRateUsOpenOnlyHttpsAddressesAndYesQuits) {
    makeMenu();
    // Set after the menu was created and still found in the store address, so the identifier is
    // read when the button is pressed.
    engine.application().setIdentifier("com.brindlecourt.pizzarun");
    menu().OnPrivacyPolicyButton();
    menu().OnRateUsClick();
    EXPECT_EQ(
        engine.application().openedAddresses(),
        (std::vector<std::string>{"https://brindlecourt.example/privacy",
                                  "https://store.example/details?id=com.brindlecourt.pizzarun"}));
    // The privacy button uses click0 and the rate-us button click2.
    EXPECT_EQ(clicks(), (std::vector<std::string>{"click0", "click2"}));

    // In order: a script scheme, plain http, an empty string, https without a host, and a host
    // with a space in it. Starting with https is therefore not enough; a usable host has to
    // follow.
    for (const char* address :
         {"javascript:alert(1)", "http://plain.example", "", "https://", "https://a b.example"}) {
        menu().privacyPolicyAddress = address;
        menu().OnPrivacyPolicyButton();
    }
    // The two addresses opened earlier are still the only ones, and each of the five refusals
    // wrote its own log line.
    EXPECT_EQ(engine.application().openedAddresses().size(), 2u);
    EXPECT_EQ(logLines.count("is not an https address; nothing opened"), 5);

    // Checked before the yes button as well, so the request to quit can only come from that
    // button.
    EXPECT_FALSE(engine.application().quitRequested());
    menu().OnExitButtonYes();
    EXPECT_TRUE(engine.application().quitRequested());
}

}  // namespace
}  // namespace bc::test
