// The level flow manager: the level chosen and its labels, the fail step, pause and resume, the
// skip against a rewarded video, and the ways back to the menu.

#include <gtest/gtest.h>

#include "data/global_constant.h"
#include "level/game_play_manager.h"
#include "level/game_world_fixture.h"
#include "menu/loading.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"

namespace bc::test {
namespace {

// Builds a gameplay scene around one manager, with the stored counters, ad calls, analytics events
// and log lines at hand. Counters are set before makeLevel(), as the manager reads them when it
// starts, and a frame is run before anything is checked.
class GamePlayManagerTest : public ::testing::Test, public GameWorldFixture {
protected:
    GamePlayManager* manager = nullptr;
    std::vector<GameObject*> levels;
    GameObject* failPanel = nullptr;
    GameObject* gameplayPanel = nullptr;
    // A Ref, not a pointer, because changing scenes destroys the loader and the tests wait for it
    // to turn empty.
    Ref<Loading> loader;
    Text* inGame = nullptr;
    Text* win = nullptr;
    Text* fail = nullptr;
    Text* accuracy = nullptr;
    Text* headshots = nullptr;
    Text* kills = nullptr;

    GamePlayManagerTest() {
        // The loader needs a scene to arrive at; one object is enough for the ways out to finish.
        engine.scenes().registerScene("MainMenu", [](Engine& e) { e.createObject("Menu"); });
        GlobalConstant::IsGameOver = true;  // left over from an earlier level
        // No level has index -1, so a later match proves that the manager wrote the value.
        GlobalConstant::IsCurrentLvl = -1;
    }

    Text& label(const std::string& name) { return engine.createObject(name).addComponent<Text>(); }

    // The gameplay side of the menu scene with `levelCount` level objects, each with its sound.
    void makeLevel(int levelCount = 10) {
        engine.build([&] {
            GameObject& root = engine.createObject("GamePlayManager");
            manager = &root.addComponent<GamePlayManager>();
            for (int i = 0; i < levelCount; ++i) {
                // Names count from 1 while indices count from 0: "Level5" is levels[4].
                GameObject& level = engine.createObject(str("Level", i + 1));
                level.addComponent<AudioSource>();
                // Kept in the fixture as well as in the manager, so a test can still reach the
                // levels after destroying the manager.
                levels.push_back(&level);
                manager->Levels.push_back(&level);
            }
            failPanel = &engine.createObject("GameFailPanel");
            // The panels start the opposite way round from what Die() leaves, so both changes are
            // visible.
            failPanel->setActive(false);
            gameplayPanel = &engine.createObject("GampePlayPanel");
            GameObject& loaderObject = engine.createObject("loading");
            loader = loaderObject.addComponent<Loading>();
            // Any target other than the menu will do: loaderSentHome() then turns true just when
            // the manager has changed it.
            loader->target = "GamePlay";
            loaderObject.setActive(false);
            manager->GameFailPanel = failPanel;
            manager->GampePlayPanel = gameplayPanel;
            manager->loading = loader;
            manager->InGameLevelTxt = inGame = &label("InGameLevelTxt");
            manager->GameWinLevelTxt = win = &label("GameWinLevelTxt");
            manager->GameFailLevelTxt = fail = &label("GameFailLevelTxt");
            manager->failAccuracy = accuracy = &label("failAccuracy");
            manager->failHeadshot = headshots = &label("failHeadshot");
            manager->failKills = kills = &label("failKills");
        });
    }

    // One flag per level in order, so a comparison also catches a second level left on by mistake.
    std::vector<bool> activeLevels() const {
        std::vector<bool> active;
        for (auto* l : levels) active.push_back(l->activeSelf());
        return active;
    }
    // Gives the expected flags for one shown level: onlyActive(5, 2) is off, off, on, off, off. An
    // index outside the range, such as -1, means no level is shown.
    static std::vector<bool> onlyActive(size_t count, int index) {
        std::vector<bool> active(count, false);
        if (index >= 0 && index < static_cast<int>(count))
            active[static_cast<size_t>(index)] = true;
        return active;
    }
    // Both the target and the activation count, as a loader with the right target that stays
    // hidden goes nowhere.
    bool loaderSentHome() const {
        return loader && loader->gameObject().activeSelf() && loader->target == "MainMenu";
    }
};

TEST_F(GamePlayManagerTest, LabelsAndStartEventFollowTheStoredCounters) {
    // The number is index + multiplier + 1, so index 7 with multiplier 10 is level 18. Indices 3
    // and 7 are bonus levels, which changes the in-game label alone; the win and fail labels keep
    // the number.
    struct Case {
        int index, multiplier;
        const char* inGame;
        const char* win;
        const char* fail;
        int number;
    };
    for (const Case& c : {
             Case{0, 0, "Level 1", "LEVEL 1", "LEVEL 1 Failed", 1},
             Case{3, 0, "Bonus Level", "LEVEL 4", "LEVEL 4 Failed", 4},
             Case{7, 10, "Bonus Level", "LEVEL 18", "LEVEL 18 Failed", 18},
             Case{4, 10, "Level 15", "LEVEL 15", "LEVEL 15 Failed", 15},
             Case{9, 0, "Level 10", "LEVEL 10", "LEVEL 10 Failed", 10},
         }) {
        setCounters(c.index, c.multiplier);
        // Empties the list so that the single start event expected below belongs to this case.
        events.clear();
        makeLevel();
        driver.frames(1);
        EXPECT_EQ(GamePlayManager::Instance.get(), manager);
        EXPECT_EQ(inGame->text, c.inGame);
        EXPECT_EQ(win->text, c.win);
        EXPECT_EQ(fail->text, c.fail);
        EXPECT_EQ(manager->currentLvl, c.index);
        EXPECT_EQ(manager->LvlNo, c.number);
        EXPECT_EQ(GlobalConstant::IsCurrentLvl, c.index);
        EXPECT_FALSE(GlobalConstant::IsGameOver);
        EXPECT_EQ(manager->currentGameState, GameState::Playing);
        EXPECT_EQ(designEvents(), std::vector<std::string>{str("QV_LVL_Start", c.number)});
        EXPECT_EQ(activeLevels(), onlyActive(levels.size(), c.index));

        // The next case is the next visit of the menu scene.
        engine.destroy(manager->gameObject());
        for (auto* l : levels) engine.destroy(*l);
        levels.clear();
        // The frame lets the destruction finish. A manager still alive would keep its place in
        // Instance, and the next case's manager would not be registered.
        driver.frames(1);
    }
}

TEST_F(GamePlayManagerTest, CreationTellsTheAdAndAudioInstances) {
    makeLevel();
    driver.frames(1);
    // The full list is compared, so the order counts, as does the banner being hidden twice.
    EXPECT_EQ(*laterCalls,
              (std::vector<std::string>{"AdMob.HideBanner", "MenuMusic.menu", "AdMob.HideBanner"}));
}

TEST_F(GamePlayManagerTest, LevelObjectIsPickedWithoutWrapButLevelsOnWraps) {
    // Index 7 is a valid stored value and is not repaired; it is simply more than this scene's
    // five levels. The start takes it as it is and shows none, while LevelsOn() takes 7 % 5 = 2.
    setCounters(7, 0);
    makeLevel(5);
    driver.frames(1);
    EXPECT_EQ(activeLevels(), onlyActive(5, -1)) << "index 7 of five levels shows none";
    manager->LevelsOn();
    EXPECT_EQ(activeLevels(), onlyActive(5, 2)) << "7 modulo 5";
}

TEST_F(GamePlayManagerTest, StoredIndexOutOfRangeIsRepairedToTheFirstLevel) {
    // The values lie just below the range 0 to 9, just above it, and far outside it.
    for (int stored : {-1, 10, 42}) {
        setCounters(stored, 0);
        logLines.clear();
        makeLevel();
        driver.frames(1);
        EXPECT_EQ(manager->currentLvl, 0) << stored;
        EXPECT_EQ(inGame->text, "Level 1") << stored;
        EXPECT_EQ(activeLevels(), onlyActive(10, 0)) << stored;
        EXPECT_EQ(logLines.count("'BrindlecourtCurrentLevel' = " + std::to_string(stored)), 1);
        // The default -99 tells a key that is missing from one that was written back as 0.
        EXPECT_EQ(prefs.getInt("BrindlecourtCurrentLevel", -99), 0) << "written back";
        // LevelsOn() has to use the repaired index: wrapping the stored 42 would give 42 % 10 = 2
        // and show the third level.
        manager->LevelsOn();
        EXPECT_EQ(activeLevels(), onlyActive(10, 0)) << stored;
        engine.destroy(manager->gameObject());
        for (auto* l : levels) engine.destroy(*l);
        levels.clear();
        driver.frames(1);
    }
}

TEST_F(GamePlayManagerTest, SecondManagerIsNeitherRegisteredNorDestroyed) {
    makeLevel();
    GamePlayManager* first = manager;
    events.clear();
    // Raised by hand so that the copy's reset of the flag can be seen.
    GlobalConstant::IsGameOver = true;
    // `manager` points to the copy from here on; the registered one is kept in `first`.
    engine.build([&] { manager = &engine.createObject("Copy").addComponent<GamePlayManager>(); });
    driver.frames(1);
    EXPECT_EQ(GamePlayManager::Instance.get(), first);
    EXPECT_TRUE(Ref<GamePlayManager>(manager)) << "the copy is left alone";
    EXPECT_FALSE(GlobalConstant::IsGameOver) << "every copy resets the game-over flag";
    EXPECT_TRUE(designEvents().empty()) << "only the registered manager reports the start";
}

TEST_F(GamePlayManagerTest, DieEndsTheLevelAndOpensTheFailPanel) {
    // Index 4 with multiplier 10 is level 15, the number the fail event must carry.
    setCounters(4, 10);
    makeLevel();
    driver.frames(1);
    events.clear();
    // The test plays the part of the crash here: the flag is set first, then the fail step runs,
    // then the sound goes off in a call of its own.
    manager->isDead = true;
    manager->Die();
    manager->TurnOffLevelSound();

    EXPECT_EQ(designEvents(), std::vector<std::string>{"QV_LVL_Fail15"});
    EXPECT_TRUE(GlobalConstant::IsGameOver);
    EXPECT_EQ(manager->currentGameState, GameState::GameEnd);
    EXPECT_EQ(accuracy->text, "0") << "no shot fired";
    EXPECT_EQ(headshots->text, "0");
    EXPECT_EQ(kills->text, "0");
    EXPECT_FALSE(gameplayPanel->activeSelf());
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_FALSE(levels[4]->getComponent<AudioSource>()->enabled());
    // The neighbour keeps its sound, so the current level alone was silenced and not the whole
    // list.
    EXPECT_TRUE(levels[3]->getComponent<AudioSource>()->enabled());
}

TEST_F(GamePlayManagerTest, FailStatisticsShowTruncatedAccuracy) {
    makeLevel();
    driver.frames(1);
    struct Case {
        int fired, hit, headshots;
        const char* accuracy;
    };
    // Accuracy is hit * 100 / fired with the fraction dropped: 2 of 3 is 66.7 and shows "66". With
    // no shot fired it shows "0", even with 5 hits counted, so nothing is divided by zero.
    for (const Case& c : {Case{10, 3, 1, "30"}, Case{3, 1, 0, "33"}, Case{3, 2, 2, "66"},
                          Case{7, 7, 4, "100"}, Case{0, 0, 0, "0"}, Case{0, 5, 0, "0"}}) {
        manager->NumberOfShotsFired = c.fired;
        manager->NumberOfShotsHit = c.hit;
        manager->NumberOfHeadShotsHit = c.headshots;
        // Die() runs again for each case on the same manager and has to rewrite all three texts
        // from the current counters.
        manager->Die();
        EXPECT_EQ(accuracy->text, c.accuracy) << c.fired << "/" << c.hit;
        // Kills are the number of hits; there is no separate counter for them.
        EXPECT_EQ(kills->text, std::to_string(c.hit));
        EXPECT_EQ(headshots->text, std::to_string(c.headshots));
    }
}

TEST_F(GamePlayManagerTest, TurnOffLevelSoundWithoutThatLevelObjectIsHarmless) {
    setCounters(7, 0);
    makeLevel(5);
    driver.frames(1);
    // Drops what the start may have logged about index 7, so the line found below comes from this
    // call.
    logLines.clear();
    manager->TurnOffLevelSound();
    EXPECT_TRUE(logLines.contains("no level object 7"));
    for (auto* l : levels) EXPECT_TRUE(l->getComponent<AudioSource>()->enabled());
}

TEST_F(GamePlayManagerTest, PauseAndResume) {
    makeLevel();
    driver.frames(1);
    // Creating the level already made ad calls; without the clearing they would be in the list
    // compared below.
    laterCalls->clear();
    events.clear();
    manager->pauseGame();
    EXPECT_EQ(manager->currentGameState, GameState::Pause);
    // The order is part of the check: the banner comes first, then the interstitial.
    EXPECT_EQ(*laterCalls, (std::vector<std::string>{"AdsManager.ShowBanner",
                                                     "AdsManager.ShowInterstitial Pause"}));
    EXPECT_EQ(designEvents(), std::vector<std::string>{"QV_BTN_PauseBtn"});
    EXPECT_EQ(engine.time().timeScale(), 1.0f) << "the pause leaves the time scale alone";

    laterCalls->clear();
    manager->ResumeGame();
    EXPECT_EQ(manager->currentGameState, GameState::Playing);
    EXPECT_EQ(*laterCalls, std::vector<std::string>{"AdMob.HideBanner"});
}

TEST_F(GamePlayManagerTest, WaysOutSendTheLoaderHomeToTheMenu) {
    struct Way {
        // Each way out is a plain function pointer, so one loop can press all three buttons under
        // the same conditions.
        const char* name;
        void (*press)(GamePlayManager&);
    };
    for (const Way& way : {Way{"home", [](GamePlayManager& m) { m.OnHomeBtnClick(); }},
                           Way{"restart", [](GamePlayManager& m) { m.OnRestartBtnClick(); }},
                           Way{"next", [](GamePlayManager& m) { m.OnNextBtnClick(); }}}) {
        setCounters(2, 10);
        makeLevel();
        driver.frames(1);
        // Checked before the press too, so that a loader already on its way cannot pass for the
        // button's work.
        EXPECT_FALSE(loaderSentHome()) << way.name;
        way.press(*manager);
        EXPECT_TRUE(loaderSentHome()) << way.name;
        // The new scene's name is not enough: `!loader` also waits until the old scene's objects
        // are gone. It is an assertion because the next round builds on an empty scene.
        ASSERT_TRUE(driver.runUntil(
            [&] { return engine.scenes().activeSceneName() == "MainMenu" && !loader; }, 10))
            << way.name;
        EXPECT_EQ(profile->CurrentLevel(), 2) << "leaving does not move the counters";
        EXPECT_EQ(profile->LevelMultiplier(), 10);
        // Clearing the list is enough here, as the scene change has already destroyed the level
        // objects.
        levels.clear();
    }
}

TEST_F(GamePlayManagerTest, SkipAdvancesAndGoesHomeOnRealTimeWhileTheGameIsHeld) {
    // The last of ten levels, number 10. The skip wraps the index to 0 and raises the multiplier
    // by 10, which gives 0 + 10 + 1 = 11, the next number in line.
    setCounters(9, 0);
    makeLevel();
    driver.frames(1);
    manager->ClickOnSkipLevel();
    // The placement carries the index of the level being skipped, not its displayed number.
    EXPECT_EQ(placement(), "ClickOnSkipLevel_9");

    // Held before the callback arrives, so both delays below must run on real time.
    holdGame();
    profile->ActionVideo(true);
    // The grant comes half a second after the video: at 0.4 s nothing has moved yet, and at 0.6 s
    // the counters have.
    driver.advance(0.4);
    EXPECT_FALSE(manager->Hasdone);
    EXPECT_EQ(profile->CurrentLevel(), 9);

    driver.advance(0.2);
    EXPECT_TRUE(manager->Hasdone);
    EXPECT_EQ(profile->CurrentLevel(), 0);
    EXPECT_EQ(profile->LevelMultiplier(), 10);
    EXPECT_EQ(profile->LevelNumber(), 11);
    // Going home is a second, later step: not yet at 0.6 s, done by 1.1 s.
    EXPECT_FALSE(loaderSentHome());

    driver.advance(0.5);
    EXPECT_TRUE(loaderSentHome());

    // A tap after the granted skip asks for nothing.
    prefs.setString(Controller::kRewardedAdPlacementKey, "untouched");
    // The marker survives if the tap stores no new placement, which is how a request would show.
    manager->ClickOnSkipLevel();
    EXPECT_EQ(placement(), "untouched");
}

TEST_F(GamePlayManagerTest, SkipIsGrantedOnceHoweverOftenAVideoIsReported) {
    setCounters(4, 0);
    makeLevel();
    driver.frames(1);
    manager->ClickOnSkipLevel();
    profile->ActionVideo(true);
    manager->ClickOnSkipLevel();  // a second tap before the grant lands asks again
    EXPECT_EQ(placement(), "ClickOnSkipLevel_4");
    profile->ActionVideo(true);
    profile->ActionVideo(true);  // the broker repeating its stored callback
    // Long enough for every pending grant to land, so a second or third skip would show in the
    // counter.
    driver.advance(2);
    EXPECT_EQ(profile->CurrentLevel(), 5) << "one level skipped, not three";
    EXPECT_EQ(profile->LevelMultiplier(), 0);
}

TEST_F(GamePlayManagerTest, UnwatchedSkipChangesNothing) {
    setCounters(4, 0);
    makeLevel();
    driver.frames(1);
    manager->ClickOnSkipLevel();
    // Asking alone must have no effect, however long the answer takes.
    driver.advance(2);
    profile->ActionVideo(false);
    // Waits past the grant delay before checking, so a skip that came late would be caught.
    driver.advance(2);
    EXPECT_FALSE(manager->Hasdone);
    EXPECT_EQ(profile->CurrentLevel(), 4);
    EXPECT_FALSE(loaderSentHome());
    EXPECT_EQ(manager->currentGameState, GameState::Playing);
}

TEST_F(GamePlayManagerTest, SkipCallbackOutlivingTheSceneDoesNothing) {
    setCounters(4, 0);
    makeLevel();
    driver.frames(1);
    manager->ClickOnSkipLevel();
    manager->OnHomeBtnClick();
    // Once Instance is empty the scene's manager is gone and `manager` dangles; what follows goes
    // through the profile alone.
    ASSERT_TRUE(driver.runUntil([&] { return !GamePlayManager::Instance; }, 10));
    profile->ActionVideo(true);  // the profile still holds the old scene's callback
    driver.advance(2);
    EXPECT_EQ(profile->CurrentLevel(), 4);
}

}  // namespace
}  // namespace bc::test
