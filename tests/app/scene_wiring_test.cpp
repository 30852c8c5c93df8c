// The menu scene's controls as a player reaches them, headless through the scenario language on
// the shipped game: the rider's look, the intro's hand-over, pause and resume, the back key and
// the quit, the level list, the skip, the fade, the dialog's video button, the exchanges and the
// settings panel.

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "data/controller.h"
#include "data/player_skin_controller.h"
#include "data/reference_manager.h"
#include "level/game_play_manager.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/image.h"
#include "platform/world/camera.h"
#include "run/levels_handler.h"

namespace bc::app::test {
namespace {

// Adds the helpers the menu tests share. Stored progress is written through the prefs command
// before start(), so the new session reads it as a returning player's; after that, play() drives
// the scene and the helpers read the engine by object name, tag or current camera. The reading
// helpers dereference session, so they may be called only between start() and session.reset().
class SceneWiringTest : public ScenarioTest {
protected:
    bool shown(const char* name) { return session->engine().find(name) != nullptr; }
    void setStored(const char* key, int value) {
        // A fatal assertion in a void helper leaves only the helper; the calling test runs on with
        // the failure recorded.
        ASSERT_EQ(
            command({"prefs", "set", key, "int", std::to_string(value), "--data", data.string()}),
            0);
    }
    Vec3 riderAt() {
        GameObject* rider = session->engine().findWithTag("Player");
        // Without a tagged rider the position is a million units off, so a "did not move" check
        // fails when the rider is missing from just one of its two readings.
        return rider ? rider->transform().position() : Vec3{-1e6f, 0, 0};
    }
    std::string currentCamera() {
        const Camera* camera = Camera::current(session->engine());
        return camera ? camera->gameObject().name() : "<none>";
    }
    // The completion a rewarded-video network would report for the request now pending.
    void videoWatched() {
        ASSERT_TRUE(Controller::Instance);
        // The result goes straight to the controller, without an ad command in the script, so a
        // press must have made the request first.
        Controller::Instance->ActionVideo(true);
    }
};

TEST_F(SceneWiringTest, AFreshRiderShowsOnlySkinZeroOnBikeEighteen) {
    start();
    play("wait-until TapToStart 20\npress TapToStart\nhold\nwait 1\nrelease\n");
    // Both links are checked fatally because the next line binds a reference through them.
    ASSERT_TRUE(ReferenceManager::instance && ReferenceManager::instance->skinController);
    const PlayerSkinController& look = *ReferenceManager::instance->skinController;
    std::vector<std::string> worn;
    for (const Ref<GameObject>& mesh : look.playerMeshes) {
        // activeInHierarchy also needs every parent to be active, so a mesh under a hidden parent
        // does not count as worn.
        if (mesh && mesh->activeInHierarchy()) worn.push_back(mesh->name());
    }
    // Vector equality also fixes the order: RiderSkin0 has to come before Bike18 in playerMeshes.
    EXPECT_EQ(worn, (std::vector<std::string>{"RiderSkin0", "Bike18"}));
    for (const Ref<GameObject>& special : {look.spooderManSkin, look.girlSkin, look.dirtBikeSkin}) {
        EXPECT_FALSE(special->activeInHierarchy()) << special->name();
    }
}

TEST_F(SceneWiringTest, TheIntroHidesTheScreenAndTheRiderUntilItHandsOverEvenAfterAQuickTap) {
    // Level index 0 plays its shots; index 1 is in skip mode and closes after 5 s.
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        setStored("BrindlecourtCurrentLevel", level);
        start();
        // The press is not followed by a hold, and two frames later the intro must already have
        // taken over the screen.
        play("wait-until TapToStart 20\npress TapToStart\nframes 2\n");
        EXPECT_TRUE(shown("GamePlayCanvas"));
        EXPECT_FALSE(shown("GampePlayPanel")) << "no riding out of the intro's fixed cameras";
        EXPECT_FALSE(shown("RiderModel"));
        EXPECT_NE(currentCamera(), "cameraFollow");
        const Vec3 before = riderAt();

        // 5.5 s leaves half a second beyond the 5 s of skip mode; the shots of index 0 must end
        // within the same time.
        play("wait 5.5\n");
        EXPECT_TRUE(shown("GampePlayPanel"));
        EXPECT_TRUE(shown("RiderModel"));
        EXPECT_FALSE(shown("CutSceneCamera"));
        EXPECT_EQ(currentCamera(), "cameraFollow");
        EXPECT_LT(distance(before, riderAt()), 0.01f) << "the rider waited at the start";
        // Closes this pass's session so that the next level is stored with no game running on the
        // data.
        session.reset();
    }
}

TEST_F(SceneWiringTest, PauseHoldsTheGameUntilResumeByButtonOrBackKey) {
    start();
    // This one hold lasts through both passes. Nothing releases it, which is why the rider moves
    // off again after each resume without a new touch.
    play("wait-until TapToStart 20\npress TapToStart\nhold\nwait 1\n");
    ASSERT_TRUE(GamePlayManager::Instance);
    struct Case {
        const char* pause;
        const char* resume;
    } cases[] = {{"press pauseGame", "press ResumeGame"}, {"back", "back"}};
    // Each pass ends in Playing with the finger still down, which is the state the next one starts
    // from.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pause);
        play(std::string(c.pause) + "\n");
        EXPECT_TRUE(shown("PausePanel"));
        EXPECT_EQ(GamePlayManager::Instance->currentGameState, GameState::Pause);
        const Vec3 paused = riderAt();
        play("wait 1\n");
        EXPECT_LT(distance(paused, riderAt()), 1e-4f) << "the world stands still while paused";

        play(std::string(c.resume) + "\n");
        EXPECT_FALSE(shown("PausePanel"));
        EXPECT_EQ(GamePlayManager::Instance->currentGameState, GameState::Playing);
        play("wait 0.5\n");
        // Measured from the paused position: more than 0.5 units in about half a second, so a
        // rider who merely twitches does not pass.
        EXPECT_GT(distance(paused, riderAt()), 0.5f) << "the held finger rides on";
    }
}

TEST_F(SceneWiringTest, BackOnTheMainScreenOpensExitAndItsYesQuits) {
    start();
    play("wait-until TapToStart 20\nback\n");
    EXPECT_TRUE(shown("Exit"));
    EXPECT_TRUE(shown("TapToStart")) << "the confirmation opens over the main screen";
    // Back toggles the confirmation: the second press closes it, and the third opens it again for
    // the Yes button.
    play("back\n");
    EXPECT_FALSE(shown("Exit"));
    play("back\npress OnExitButtonYes\n");
    EXPECT_TRUE(session->quit());

    // The same from the command: the script stops at the quit and the run counts as done.
    session.reset();
    const std::filesystem::path script = data / "quit.script";
    // The wait for an object that does not exist is there to trip a run that carries on past the
    // quit.
    std::ofstream(script) << "wait-until TapToStart 20\nback\npress OnExitButtonYes\n"
                             "wait-until NoSuchObject 1\n";
    // The command gets its own data directory, cli, so it starts without what the first session
    // stored.
    EXPECT_EQ(command({"sim", "--data", (data / "cli").string(), "--script", script.string()}), 0)
        << cmdErr.str();
}

TEST_F(SceneWiringTest, TheLevelListShowsDoneCurrentAndComingLevels) {
    setStored("BrindlecourtCurrentLevel", 3);
    start();
    play("wait-until TapToStart 20\nframes 1\n");
    std::vector<LevelsHandler*> buttons = session->engine().findObjectsOfType<LevelsHandler>();
    // Without this count an empty list would skip the loop and pass.
    ASSERT_EQ(buttons.size(), content.content->levels.size());
    for (const LevelsHandler* b : buttons) {
        SCOPED_TRACE(testing::Message() << b->ID << " against " << b->LockingValue);
        // With 3 stored, IDs 0 to 2 are done, 3 is current and 4 upwards are locked. IDs count
        // from 0 and names from 1, so the current button is LvlButton4.
        const bool done = b->ID < 3, current = b->ID == 3;
        // activeSelf reads the image's own flag, so the result does not depend on whether the
        // list's screen is open.
        EXPECT_EQ(b->CompImg->activeSelf(), done);
        EXPECT_EQ(b->SelectedImage->activeSelf(), current);
        EXPECT_EQ(b->LockImage->activeSelf(), !done && !current);
        EXPECT_EQ(b->gameObject().name(), "LvlButton" + std::to_string(b->ID + 1));
    }
}

TEST_F(SceneWiringTest, TheSkipAsksForItsVideoAndAWatchedOneMovesToTheNextLevel) {
    start();
    play(
        "wait-until TapToStart 20\npress TapToStart\nwait-until ClickOnSkipLevel 10\n"
        "press ClickOnSkipLevel\n");
    EXPECT_EQ(session->prefs().getString("RewardedAdPlacement", ""), "ClickOnSkipLevel_0");
    // The default of 0 lets a key that was never written count as still being on the first level.
    EXPECT_EQ(session->prefs().getInt("BrindlecourtCurrentLevel", 0), 0) << "not before the video";

    videoWatched();
    play("wait 0.6\n");
    EXPECT_EQ(session->prefs().getInt("BrindlecourtCurrentLevel", -1), 1);
    play("wait 0.5\nwait-until TapToStart 20\n");
    EXPECT_FALSE(shown("GamePlayCanvas")) << "a fresh menu for the next level";
    EXPECT_EQ(GamePlayManager::Instance->currentLvl, 1);
}

TEST_F(SceneWiringTest, TheRestartFadesTheScreenAndTheLoaderComesUpBehindIt) {
    setStored("BrindlecourtCurrentLevel", 1);
    start();
    // Holding without a break is how this ride is made to fail; the finger is lifted before
    // Restart so that no touch carries over.
    play(
        "wait-until TapToStart 20\npress TapToStart\nhold\nwait-until GameFailPanel 120\n"
        "release\nwait 2\n");
    GameObject* fader = session->engine().find("ScreenFader");
    ASSERT_TRUE(fader);
    // The reference is read through the whole transition, so the fader object has to outlive it.
    const Image& panel = *fader->getComponent<Image>();
    EXPECT_EQ(panel.alpha(), 0) << "clear at rest";

    play("press Restart\n");
    float darkest = 0;
    bool loaderBeforeDark = false;
    // Each pass samples before it steps, so the state right after the press is included. The 40
    // frames must cover the fade in both directions, since the alpha is expected back at 0 after
    // the loop.
    for (int frame = 0; frame < 40; ++frame) {
        darkest = std::max(darkest, panel.alpha());
        // Compares with the darkest value so far, not the present one. If the alpha has reached
        // 0.95 and is back at 0.3 with the loader still up, darkest stays 0.95 and nothing is
        // flagged.
        if (shown("loading") && darkest < 0.8f) loaderBeforeDark = true;
        play("frames 1\n");
    }
    EXPECT_GT(darkest, 0.9f) << "the fade is visible mid-transition";
    EXPECT_FALSE(loaderBeforeDark) << "the loader comes up once the screen is dark";
    EXPECT_TRUE(shown("loading"));
    EXPECT_EQ(panel.alpha(), 0) << "and the fade clears again";
}

TEST_F(SceneWiringTest, TheDialogsVideoButtonAsksForTheDoubleRewardVideo) {
    start();
    play("wait-until TapToStart 20\npress WatchMultipleVideosForCoins\n");
    // This first video belongs to the coins button and brings up the dialog; the dialog's own
    // button then makes a second request, answered further down.
    videoWatched();
    play("wait-until GetDialogBox 2\npress OnWatchVideo\n");
    EXPECT_EQ(session->prefs().getString("RewardedAdPlacement", ""), "DailyRewardX2Claimed");
    EXPECT_TRUE(shown("GetDialogBox")) << "open until the video is watched";
    videoWatched();
    play("wait 1\n");
    EXPECT_FALSE(shown("GetDialogBox"));
}

TEST_F(SceneWiringTest, TheExchangePaysAndAPriceAboveTheBalanceChangesNothing) {
    const auto& exchanges = content.content->store.exchanges;
    ASSERT_EQ(exchanges.size(), 2u);
    // A balance equal to the price is the edge case: it must be enough.
    const int cash = exchanges[0].amount;  // exactly the first price
    setStored("Cash", cash);
    start();
    play("wait-until TapToStart 20\npress OnShopButton\npress CashExchange1/CheckCash\n");
    // Cash starts at the price, so the two cancel and the expected balance is TotalCashGain alone.
    const int afterFirst = cash - exchanges[0].amount + exchanges[0].TotalCashGain;
    EXPECT_EQ(session->prefs().getInt("Cash", -1), afterFirst);
    EXPECT_TRUE(shown("ExchangeCoins"));
    // Taken after the first exchange, as the baseline that the refused one must leave untouched.
    const int xp = session->prefs().getInt("Xps", 0);
    EXPECT_GE(xp, 5) << "spending earns experience";

    // Depends on the shipped content: if the first exchange paid enough for the second, the press
    // below would be a valid purchase and prove nothing.
    ASSERT_LT(afterFirst, exchanges[1].amount);
    play("press CashExchange2/CheckCash\n");
    EXPECT_EQ(session->prefs().getInt("Cash", -1), afterFirst);
    EXPECT_EQ(session->prefs().getInt("Xps", 0), xp);
}

TEST_F(SceneWiringTest, TheSettingsPanelClosesWhenItsScreenChanges) {
    start();
    play("wait-until TapToStart 20\npress settingsBtn\npress OnShopButton\n");
    EXPECT_FALSE(shown("settings")) << "its button is hidden on the store screen";
    // If the panel still counted as open after its screen changed, this press would close it
    // instead of showing it.
    play("press BackBtn\npress settingsBtn\n");
    EXPECT_TRUE(shown("settings")) << "one press opens it again";
}

}  // namespace
}  // namespace bc::app::test
