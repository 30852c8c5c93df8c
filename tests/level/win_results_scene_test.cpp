// The results panels as the menu scene builds them: every object under its name, the needle's
// swing naming each band it enters, and the buttons leading through win, progression and fail.

#include <gtest/gtest.h>

#include <string>

#include "level/results_world.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"
#include "scenes/content/content.h"
#include "scenes/results_panels.h"
#include "scenes/ui_builder.h"

namespace bc::test {
namespace {

// Replaces the three plain panels of the base world with the ones scenes::buildResultsPanels
// makes, then plays them as a user would. The constructor fills the content and the level table,
// builds the canvas and hands the new panels to flow. The tests open a panel or let the player
// die, press buttons by object name through UiDriver, let time pass and read the outcome from the
// objects under the canvas. Panel pointers inherited from the base are overwritten here, so
// helpers and tests see the built panels.
class ResultsSceneTest : public ResultsWorld {
protected:
    Input& input = engine.addService<Input>(engine.log());
    EventSystem& uiEvents = engine.addService<EventSystem>(input, engine.log());
    GameObject* canvas = nullptr;
    scenes::ResultsPanels panels;
    UiDriver ui{engine};

    ResultsSceneTest() {
        content::Content content;
        content.progression.lvlRequireForProgression = {3, 3, 4, 5};
        content.progression.santa = 12;
        content.progression.skeleton = 13;
        content.progression.clown = 14;
        // With a flat reward of 200, an amount shown on the meter divided by 200 is the multiplier
        // of the band, whatever level is played.
        profile->levelData.Levels.resize(10);
        for (auto& level : profile->levelData.Levels) level.Reward = 200;

        // The base world's panels go first, while its pointers still reach them; the build below
        // reassigns the same three pointers.
        engine.destroy(*winPanel);
        engine.destroy(*failPanel);
        engine.destroy(*gameplayScreen);
        driver.frames(1);
        engine.build([&] {
            scenes::UiBuilder builder(engine);
            canvas = &builder.canvas("GamePlayCanvas", 1);
            gameplayScreen = &builder.panel(canvas->transform(), "GampePlayPanel",
                                            scenes::palette::kClear, false);
            winPanel = &builder.panel(canvas->transform(), "WinPanel", scenes::palette::kPanel);
            winPanel->setActive(false);
            failPanel =
                &builder.panel(canvas->transform(), "GameFailPanel", scenes::palette::kPanel);
            failPanel->setActive(false);
            // flow has to be pointed at the new objects, since the ones it was set up with were
            // destroyed above. The fail test depends on this: it presses buttons inside the panel
            // that Die() opens.
            flow->WinPanel = winPanel;
            flow->GameFailPanel = failPanel;
            flow->GampePlayPanel = gameplayScreen;
            panels =
                scenes::buildResultsPanels(engine, content, {winPanel, failPanel, gameplayScreen});
        });
        driver.frames(1);
    }

    // Gives null for a path that leads nowhere, which lets the name test report each missing
    // object instead of stopping at the first.
    GameObject* named(const std::string& path) const {
        Transform* t = canvas->transform().find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // The ASSERT ends only this helper, not the test that called it, so a failed press is recorded
    // and the test runs on.
    void press(const std::string& name) {
        const UiResult result = ui.press(name);
        ASSERT_TRUE(result.ok) << name << ": " << result.message;
    }
    // Requires an existing path whose object has a Text; neither step is checked.
    Text& text(const std::string& path) const { return *named(path)->getComponent<Text>(); }
};

TEST_F(ResultsSceneTest, EveryPanelAndButtonCarriesItsName) {
    std::vector<std::string> paths = {"WinPanel/RewardMeter/Needle",
                                      "WinPanel/RewardMeter/AnotherCashText",
                                      "WinPanel/ActualCashText",
                                      "WinPanel/CashText",
                                      "WinPanel/WatchAd",
                                      "WinPanel/Nothanks",
                                      "WinPanel/ClickOnRestartBtn",
                                      "GameFailPanel/objectToTurnOff/image",
                                      "GameFailPanel/objectToTurnOff/countdownText",
                                      "GameFailPanel/objectToTurnOff/ReviveButton",
                                      "GameFailPanel/Restart",
                                      "ProgresssionPanel/progressionBackImg",
                                      "ProgresssionPanel/progressionFrontImg",
                                      "ProgresssionPanel/progressionFillBar",
                                      "ProgresssionPanel/progressionPercentage",
                                      "ProgresssionPanel/flare",
                                      "ProgresssionPanel/complitionRay",
                                      "ProgresssionPanel/simpleRay",
                                      "ProgresssionPanel/progressionContinBtn",
                                      "ProgresssionPanel/progressionClaimBtn",
                                      "ProgresssionPanel/progressionNoThanksBtn",
                                      "CashPrefab_Next",
                                      "CoinCounter/CoinTarget",
                                      "LevelCompleteAd"};
    for (int i = 1; i <= 10; ++i)
        paths.push_back(str("WinPanel/BulletsLevelProgression/Bullet", i));
    for (const auto& path : paths) EXPECT_NE(named(path), nullptr) << path;
    EXPECT_EQ(panels.meter->gameObject().name(), "Needle");
    EXPECT_EQ(panels.progression->lvlRequireForProgression, (std::vector<int>{3, 3, 4, 5}));
    // The 12 is the santa value given to the content in the constructor.
    EXPECT_EQ(panels.progression->ProgressionRenders[1], "shop-item-12");
}

TEST_F(ResultsSceneTest, NeedleNamesEveryBandItEnters) {
    winPanel->setActive(true);
    // Opening the panel may leave calls behind; clearing them limits the count at the end to the
    // needle's own pulses.
    laterCalls->clear();
    const Text& another = text("WinPanel/RewardMeter/AnotherCashText");
    int mismatches = 0;
    for (double t = 0; t < 4.7; t += driver.frameSeconds(0)) {
        driver.frames(1);
        const int shown = std::stoi(another.text) / 200;
        // While the text still holds the base reward, 200 / 200 gives 1, a multiplier that belongs
        // to no band. The very first frame must therefore already have named a band, or it counts
        // as a mismatch.
        if (shown != rewardMultiplier(panels.meter->bandUnderNeedle())) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0) << "the amount shown follows the needle";
    EXPECT_EQ(callsWith("Vibrate 5").size(), 12u) << "six band entries a pass, two passes";
}

TEST_F(ResultsSceneTest, NoThanksLeadsThroughTheProgressionHome) {
    winPanel->setActive(true);
    driver.frames(1);
    // Calls the driver directly because this press has to fail; the press() helper would turn that
    // into a test failure.
    EXPECT_FALSE(ui.press("Nothanks").ok) << "hidden for the first 3 s";
    driver.advance(3.1);
    press("Nothanks");
    EXPECT_TRUE(panels.coinFlight->activeSelf());
    driver.advance(1.9);
    EXPECT_FALSE(winPanel->activeSelf());
    EXPECT_TRUE(named("ProgresssionPanel")->activeSelf());
    // The level counter has moved on while the progression panel is still waiting for a button, so
    // it does not depend on which button is pressed there.
    EXPECT_EQ(profile->CurrentLevel(), 1);
    // The claim button appearing is taken as the sign that the panel offers its ways out. Pressing
    // earlier could find nothing to press, so the wait is asserted.
    ASSERT_TRUE(driver.runUntil(
        [&] { return named("ProgresssionPanel/progressionClaimBtn")->activeSelf(); }, 5));
    press("progressionNoThanksBtn");
    EXPECT_TRUE(loaderSentHome());
}

TEST_F(ResultsSceneTest, FailPanelRevivesAndRestarts) {
    flow->Die();
    driver.frames(1);
    EXPECT_EQ(text("GameFailPanel/objectToTurnOff/countdownText").text, "10");
    press("ReviveButton");
    EXPECT_EQ(placement(), "ReviveButton");
    watchVideo();
    driver.advance(0.6);
    EXPECT_TRUE(gameplayScreen->activeSelf());
    EXPECT_FALSE(failPanel->activeSelf());

    flow->Die();
    driver.frames(1);
    press("Restart");
    // The calls are not cleared between the two deaths, so a single entry also shows that the
    // first death and its revive asked for no interstitial.
    EXPECT_EQ(callsWith("Interstitial"),
              std::vector<std::string>{"AdsManager.ShowInterstitial Death"});
    EXPECT_TRUE(loaderSentHome());
}

TEST_F(ResultsSceneTest, WatchAdMultipliesTheRewardFromTheScene) {
    winPanel->setActive(true);
    driver.frames(1);
    // Read after the frame that pays the base 200, so the later difference is the video's payout
    // alone.
    const int opened = profile->Cash();
    press("WatchAd");
    EXPECT_EQ(placement(), "2xRewardBtn");
    watchVideo();
    driver.advance(0.6);
    const int multiplier = rewardMultiplier(panels.meter->bandUnderNeedle());
    EXPECT_EQ(text("WinPanel/CashText").text, std::to_string(200 * multiplier));
    // Only the lower bound is checked, two times 200, because the text and the gain are not equal
    // in every band: in the quadruple band the text shows four times the reward while the balance
    // rises by three times.
    EXPECT_GE(profile->Cash() - opened, 400);
}

}  // namespace
}  // namespace bc::test
