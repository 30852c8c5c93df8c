// The menu's objects as the scene builds them from the shipped content, driven by name the way a
// scenario script drives them: one record per screen, each button bound to its operation, and
// the upgrade, coins-reward and address buttons carrying the content's values.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "menu/main_menu_world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"
#include "scenes/content/content.h"
#include "scenes/menu_screens.h"

namespace bc::test {
namespace {

// Finds the shipped content wherever the test is started from. A set and non-empty
// BC_TEST_SOURCE_DIR wins and is not checked further; otherwise the search climbs from the working
// directory to the first folder that holds content/levels.json.
std::filesystem::path contentDir() {
    if (const char* dir = std::getenv("BC_TEST_SOURCE_DIR"); dir && *dir) {
        return std::filesystem::path(dir) / "content";
    }
    std::filesystem::path p = std::filesystem::current_path();
    // The root is its own parent, which ends the climb when nothing was found. The path returned
    // then may not exist, and SetUp reports it when loading fails.
    while (!std::filesystem::exists(p / "content" / "levels.json") && p != p.parent_path()) {
        p = p.parent_path();
    }
    return p / "content";
}

class MainMenuSceneTest : public MainMenuWorld {
protected:
    // Members are initialised in the order they are declared, so input has to stay above events,
    // which takes it as an argument.
    Input& input = engine.addService<Input>(engine.log());
    EventSystem& events = engine.addService<EventSystem>(input, engine.log());
    UiDriver press{engine};
    content::LoadResult loaded = content::loadContent(contentDir());
    scenes::MainMenuRefs refs;
    GameObject* gameplay = nullptr;
    GameObject* settingsPanel = nullptr;

    void SetUp() override {
        // ASSERT rather than EXPECT: it leaves SetUp and skips the test body, and the lines below
        // read loaded.content.
        ASSERT_TRUE(loaded.ok()) << "no shipped content at " << contentDir();
        // The rate-us test compares the opened address with one made from the content's settings,
        // so the application has to carry the same package identifier.
        engine.application().setIdentifier(loaded.content->settings.packageIdentifier);
        // The menu writes its reward label when it is created, so the content's reward strings go
        // into the profile before the build. The loop is bounded by the profile's levels, so the
        // content's table needs at least as many.
        for (size_t i = 0; i < profile->levelData.Levels.size(); ++i) {
            profile->levelData.Levels[i].RewardSring =
                loaded.content->levelTable.Levels[i].RewardSring;
        }
        engine.build([&] {
            gameplay = &engine.createObject("GamePlayCanvas");
            gameplay->addComponent<Canvas>();
            gameplay->setActive(false);
            // The dialog and the gameplay canvas are made outside the menu builder, so they are
            // put into refs before the call. The builder fills in the rest, including the manager
            // and the menu canvas used after it.
            refs.GetDialogBox = *dialog;
            refs.gamePlayCanvas = *gameplay;
            scenes::buildMenuScreens(engine, *loaded.content, refs);
            // The settings panel is another builder's; it goes under the menu canvas.
            settingsPanel = &engine.createObject("settings", &refs.mainMenuCanvas->transform());
            settingsPanel->setActive(false);
            // The manager exists only once the builder has run, so its settings field is filled
            // here. Without it the settings button would have no panel to toggle.
            refs.mainMenuManager->settings = *settingsPanel;
        });
        driver.frames(1);
    }

    MainMenuManager& manager() const { return *refs.mainMenuManager; }

    // Presses the object of that name as a player would and runs one frame, so the result is in
    // place before the next press or check. A failed press is recorded with the driver's message
    // and the test goes on.
    void ok(const std::string& name) {
        const UiResult r = press.press(name);
        EXPECT_TRUE(r.ok) << r.message;
        driver.frames(1);
    }
    void refused(const std::string& name) { EXPECT_FALSE(press.press(name).ok) << name; }
    // An empty reference reads as not active. activeSelf() is the object's own switch, so a hidden
    // parent does not count.
    bool active(const Ref<GameObject>& object) const { return object && object->activeSelf(); }
    // The path starts below the menu canvas and has to lead to an object with a Text, as nothing
    // is checked on the way.
    Text& label(const std::string& path) const {
        return *refs.mainMenuCanvas->transform().find(path)->gameObject().getComponent<Text>();
    }
};

TEST_F(MainMenuSceneTest, OneRecordPerScreenTypeAndEveryFieldFilled) {
    std::set<int> types;
    for (const Screen& s : manager().Screens) {
        types.insert(static_cast<int>(s.Type));
        EXPECT_TRUE(s._Object) << s.Name;
    }
    // Main, Store, Shop, Exit, Loading and BonusLevel are the values 0 to 5; one without a record
    // would be absent from the set.
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5}));
    const MainMenuManager& m = manager();
    for (bool filled : {bool(m.topBar),
                        bool(m.GetDialogBox),
                        bool(m.goldText),
                        bool(m.cashText),
                        bool(m.cashRewardText),
                        bool(m.Lvls),
                        bool(m.GunsModel),
                        bool(m.settingsBtn),
                        bool(m.BackBtn),
                        bool(m.ZoomPowerUpEffect),
                        bool(m.DamagePowerUpEffect),
                        bool(m.BoxesPowerUpEffect),
                        bool(m.DamageWatchAd),
                        bool(m.damageButton),
                        bool(m.DamageReqCoins),
                        bool(m.DamageNextLvl),
                        bool(m.ZoomWatchAd),
                        bool(m.ZoomButton),
                        bool(m.ZoomReqCoins),
                        bool(m.ZoomNextLvl),
                        bool(m.BoxesWatchAd),
                        bool(m.BoxesReqCoins),
                        bool(m.BoxesNextLvl),
                        bool(m.boxesButton),
                        bool(m.mainMenuCanvas),
                        bool(m.gamePlayCanvas)}) {
        EXPECT_TRUE(filled);
    }
    // One marker for each of the ten levels, whose indexes run from 0 to 9.
    EXPECT_EQ(m.LevelProgression.size(), 10u);
    EXPECT_EQ(label("MainMenu/cashRewardText").text, "+150");
    EXPECT_EQ(label("topBar/cashText").text, "100");
    EXPECT_EQ(label("MainMenu/DamageUpgrade/DamageReqCoins").text, "90");
}

TEST_F(MainMenuSceneTest, ScreenButtonsOpenTheirScreensAndBackReturns) {
    refused("BackBtn");  // hidden on the main screen, where the settings button is
    ok("OnShopButton");
    EXPECT_TRUE(active(refs.storeScreen));
    refused("settingsBtn");
    ok("BackBtn");
    EXPECT_EQ(manager().currentScreen, ScreenType::Main);
    ok("OnArmouryButton");
    EXPECT_TRUE(active(refs.shopScreen));
    EXPECT_TRUE(active(refs.GunsModel));
    ok("BackBtn");
    EXPECT_FALSE(active(refs.GunsModel));

    // The same button opens and closes the panel, so it has to stay pressable while the panel is
    // open.
    ok("settingsBtn");
    EXPECT_TRUE(settingsPanel->activeSelf());
    ok("settingsBtn");
    EXPECT_FALSE(settingsPanel->activeSelf());

    // Called directly because BackBtn is hidden on the main screen. The object named OnBackButton,
    // pressed next, can be reached once the quit confirmation is open.
    manager().OnBackButton();  // the device's back key on the main screen
    EXPECT_EQ(manager().currentScreen, ScreenType::Exit);
    ok("OnBackButton");
    EXPECT_EQ(manager().currentScreen, ScreenType::Main);
    // The press above closed the confirmation, so it is opened again to reach its yes button.
    manager().OnBackButton();
    ok("OnExitButtonYes");
    EXPECT_TRUE(engine.application().quitRequested());
}

TEST_F(MainMenuSceneTest, UpgradeButtonsPayWithCashOrAskForTheirVideo) {
    ok("damageButton");
    // The first damage upgrade costs 90 of the starting 100. The 10 left pays for no further
    // upgrade, which is why the other two can be asked for by video below.
    EXPECT_EQ(profile->Cash(), 10);
    EXPECT_EQ(label("MainMenu/DamageUpgrade/DamageNextLvl").text, "+10");
    refused("damageButton");  // 10 left: not interactable
    refused("boxesButton");
    ok("BoxesWatchAd");
    // The placement is written when the video is requested, so no video has to finish for this
    // check.
    EXPECT_EQ(placement(), "OnBoxesUpgrade");
    ok("ZoomWatchAd");
    EXPECT_EQ(placement(), "OnZoomUpgrade");
}

TEST_F(MainMenuSceneTest, TopBarAndFooterButtonsCarryTheContentsValues) {
    ok("WatchMultipleVideosForCoins");
    EXPECT_EQ(placement(), str("Gold", loaded.content->store.coinsReward));
    ok("OnRateUsClick");
    ok("OnPrivacyPolicyButton");
    const auto& settings = loaded.content->settings;
    // Addresses are listed in the order they were opened: the store page from the rate-us button,
    // then the privacy policy.
    EXPECT_EQ(engine.application().openedAddresses(),
              (std::vector<std::string>{content::storePageAddress(settings),
                                        settings.privacyPolicyAddress}));

    ok("OnShopButton");
    refused("WatchMultipleVideosForCoins");  // it belongs to the main screen
    ok("BackBtn");
    // TapToStart is on the main screen, so the store has to be left first. It swaps the canvases:
    // the menu's goes off and the gameplay one comes on.
    ok("TapToStart");
    EXPECT_FALSE(active(refs.mainMenuCanvas));
    EXPECT_TRUE(gameplay->activeSelf());
}

}  // namespace
}  // namespace bc::test
