// Into the level from the menu: tap to start switches the canvases, except on the level indices
// that first offer the bonus skin while it is not owned; the level music starts either way. Also
// the menu's loading screen, and the cash button that follows its holder's visibility.

#include <gtest/gtest.h>

#include "data/player_skin_controller.h"
#include "menu/cash_button_enable.h"
#include "menu/main_menu_world.h"

namespace bc::test {
namespace {

class MainMenuStartTest : public MainMenuWorld {};

TEST_F(MainMenuStartTest, TapToStartOffersTheBonusSkinOnlyOnIndices258WhileItIsNotOwned) {
    for (bool owned : {false, true}) {
        for (int index = 0; index < 10; ++index) {
            profile->SetCurrentLevel(index);
            PlayerSkinController::SetSpooderMan(engine, owned);
            makeMenu();
            audio.sound->PlayMusic(0);
            menu().TapToStart();
            const bool offer = !owned && (index == 2 || index == 5 || index == 8);
            const std::string what = str("index ", index, owned ? " with" : " without", " skin");
            EXPECT_EQ(menu().currentScreen, offer ? ScreenType::BonusLevel : ScreenType::Main)
                << what;
            EXPECT_EQ(ui.shown(ScreenType::BonusLevel), offer) << what;
            EXPECT_EQ(ui.menuCanvas->activeSelf(), offer) << what;
            EXPECT_EQ(ui.gamePlayCanvas->activeSelf(), !offer) << what;
            EXPECT_TRUE(musicTrackOn(1)) << what;
            EXPECT_FALSE(musicTrackOn(0)) << what;
            engine.destroy(ui.menu->gameObject());
            driver.frames(1);
        }
    }
}

TEST_F(MainMenuStartTest, WithoutAnOfferInTheSceneTheLevelStartsAtOnce) {
    offerExists = false;
    profile->SetCurrentLevel(5);
    makeMenu();
    menu().OnCashPopup();  // the same as tap to start
    EXPECT_EQ(menu().currentScreen, ScreenType::Main);
    EXPECT_FALSE(ui.menuCanvas->activeSelf());
    EXPECT_TRUE(ui.gamePlayCanvas->activeSelf());
    EXPECT_TRUE(musicTrackOn(1));
    EXPECT_EQ(logLines.count("no bonus-skin offer in this scene; starting the level"), 1);
}

TEST_F(MainMenuStartTest, StartLvlClicksOpensTheLoadingScreenAndShowsTheBanner) {
    makeMenu();
    clearFeedback();
    menu().StartLvl();
    EXPECT_EQ(menu().currentScreen, ScreenType::Loading);
    EXPECT_TRUE(ui.shown(ScreenType::Loading));
    EXPECT_FALSE(ui.shown(ScreenType::Main));
    EXPECT_FALSE(ui.topBar->activeSelf());
    EXPECT_EQ(clicks(), std::vector<std::string>{"click1"});
    EXPECT_EQ(adCalls(), std::vector<std::string>{"AdsManager.ShowBanner"});
}

TEST_F(MainMenuStartTest, TheMenuShowsTheBannerWhenItFirstRuns) {
    makeMenu();
    EXPECT_TRUE(adCalls().empty());
    driver.frames(1);
    EXPECT_EQ(adCalls(), std::vector<std::string>{"AdsManager.ShowBanner"});
}

TEST_F(MainMenuStartTest, TheCashButtonIsShownExactlyWhileItsHolderIs) {
    GameObject* holder = nullptr;
    GameObject* button = nullptr;
    engine.build([&] {
        holder = &engine.createObject("Holder");
        button = &engine.createObject("CashButton");
        button->setActive(false);
        holder->addComponent<cashButtonEnable>().cashButton = *button;
    });
    EXPECT_TRUE(button->activeSelf());
    holder->setActive(false);
    EXPECT_FALSE(button->activeSelf());
    holder->setActive(true);
    EXPECT_TRUE(button->activeSelf());

    engine.destroy(*button);
    driver.frames(1);
    holder->setActive(false);  // the button is gone: nothing to hide, nothing breaks
    EXPECT_FALSE(holder->activeSelf());
}

}  // namespace
}  // namespace bc::test
