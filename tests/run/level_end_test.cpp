// The level-end judge: which level it judges, the win step processed once, the win statistics,
// and the win panel half a second of real time later.

#include <gtest/gtest.h>

#include "run/level_content_fixture.h"

namespace bc::test {
namespace {

// Runs the level-end judge in a small world built by makeLevel and checks what reaches the flow,
// the labels and the log. A level is completed here by setting IsAllDead, by LevelCompleteOnClick
// or by enough Killcounter calls. The end itself is processed in a later frame, so tests run the
// driver between completing a level and checking the flow or the panel. Stored counters and
// changes to the level table are made before makeLevel, so the judge starts with them in place.
class SpawnerTest : public ::testing::Test, public LevelContentFixture {};

// levelObjects is the number of objects in the flow's list, not the length of the ten-entry level
// table. With 3 objects a stored index of 8 gives 8 % 3 = 2, and 3 wraps round to 0.
struct LevelObjectsCase {
    int levelObjects;
    int storedIndex;
    int judged;
};

class SpawnerCurrentLevel : public SpawnerTest,
                            public ::testing::WithParamInterface<LevelObjectsCase> {};

TEST_P(SpawnerCurrentLevel, IsTheStoredIndexModuloTheLevelObjects) {
    const auto c = GetParam();
    setCounters(c.storedIndex, 0);
    makeLevel(c.levelObjects);
    driver.frames(1);
    EXPECT_EQ(spawner->currentLevel, c.judged);
    EXPECT_EQ(spawner->KilEnemy, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SpawnerCurrentLevel,
                         ::testing::Values(LevelObjectsCase{10, 3, 3}, LevelObjectsCase{4, 3, 3},
                                           LevelObjectsCase{3, 3, 0}, LevelObjectsCase{3, 8, 2},
                                           // no level objects: the index itself
                                           LevelObjectsCase{0, 7, 7}));

// In C++ -4 % 3 is -1, which is no list position, so the modulo alone cannot give the 0 expected
// here.
TEST_F(SpawnerTest, DamagedStoredIndexJudgesTheFirstLevelAndSaysSo) {
    setCounters(-4, 0);
    makeLevel(3);
    driver.frames(1);
    EXPECT_EQ(spawner->currentLevel, 0);
    EXPECT_TRUE(logLines.contains("'BrindlecourtCurrentLevel' = -4 is outside 0 to 9"));
}

TEST_F(SpawnerTest, FirstJudgeIsTheInstanceAndASecondIsNot) {
    makeLevel(1);
    Spawner* second = nullptr;
    // This is a separate build after makeLevel, so the first judge is already in place when the
    // second one wakes.
    engine.build([&] { second = &engine.createObject("Spawner2").addComponent<Spawner>(); });
    EXPECT_EQ(Spawner::Instance.get(), spawner);
    EXPECT_NE(Spawner::Instance.get(), second);
}

// The parameter is the time scale, set after the first frame and before the level is completed.
class SpawnerWinPanel : public SpawnerTest, public ::testing::WithParamInterface<float> {};

TEST_P(SpawnerWinPanel, WinStepEndsTheGameAndOpensTheWinPanelHalfASecondOfRealTimeLater) {
    makeLevel(10);
    driver.frames(1, 50);
    engine.time().setTimeScale(GetParam());

    spawner->LevelCompleteOnClick();
    driver.frames(1, 50);  // the judge notices in its Update
    EXPECT_TRUE(spawner->gameEndProcessed());
    EXPECT_TRUE(GlobalConstant::IsGameOver);
    EXPECT_EQ(flow->currentGameState, GameState::GameEnd);
    EXPECT_FALSE(gameplayPanel->activeSelf());
    EXPECT_FALSE(winShown());

    // At 50 frames a second this is 22 frames, which ends just short of the half second. The 5
    // frames after it reach 0.54 s, so the two checks enclose the moment of opening.
    driver.advance(0.44, 50);
    EXPECT_FALSE(winShown());
    driver.advance(0.1, 50);
    EXPECT_TRUE(winShown());
}

// Real time: a held game (time scale 0) reaches the win panel just the same.
INSTANTIATE_TEST_SUITE_P(TimeScales, SpawnerWinPanel, ::testing::Values(1.0f, 0.0f));

TEST_F(SpawnerTest, CompletingTwiceProcessesTheEndOnce) {
    makeLevel(10);
    flow->NumberOfShotsFired = 4;
    flow->NumberOfShotsHit = 3;
    driver.frames(1);
    spawner->IsAllDead = true;  // the cash unloading
    driver.advance(0.7);
    ASSERT_TRUE(winShown());

    // The player leaves the panel; a second source completes the level again.
    winPanel->setActive(false);
    // These values make a second pass visible: 1 hit of 4 shots would turn the label from 75 to
    // 25, and the state would go from Playing back to GameEnd.
    flow->NumberOfShotsHit = 1;
    flow->currentGameState = GameState::Playing;
    spawner->LevelCompleteOnClick();  // the rating panel's late call
    driver.advance(1.0);
    EXPECT_FALSE(winShown());
    EXPECT_EQ(winAccuracy->text, "75");
    EXPECT_EQ(flow->currentGameState, GameState::Playing);
}

struct ShotsCase {
    int fired, hit, headshots;
    const char* accuracy;
};

class SpawnerWinStatistics : public SpawnerTest, public ::testing::WithParamInterface<ShotsCase> {};

// Accuracy is cut, not rounded: 2 hits of 3 shots is 66.67 percent and shows 66. No shots at all
// must show 0 rather than divide by zero. The kills label takes the number of hits, not the
// judge's KilEnemy count.
TEST_P(SpawnerWinStatistics, LabelsShowTruncatedAccuracyHeadshotsAndHits) {
    const auto c = GetParam();
    makeLevel(10);
    flow->NumberOfShotsFired = c.fired;
    flow->NumberOfShotsHit = c.hit;
    flow->NumberOfHeadShotsHit = c.headshots;
    spawner->IsAllDead = true;
    driver.frames(2);
    EXPECT_EQ(winAccuracy->text, c.accuracy);
    EXPECT_EQ(winHeadshot->text, std::to_string(c.headshots));
    EXPECT_EQ(winKills->text, std::to_string(c.hit));
}

INSTANTIATE_TEST_SUITE_P(Table, SpawnerWinStatistics,
                         ::testing::Values(ShotsCase{4, 3, 1, "75"}, ShotsCase{3, 2, 0, "66"},
                                           ShotsCase{0, 0, 0, "0"}, ShotsCase{5, 5, 5, "100"}));

struct KillsCase {
    int storedIndex;
    int killsToWin;  // kills after which the level is complete
};

class SpawnerKills : public SpawnerTest, public ::testing::WithParamInterface<KillsCase> {};

TEST_P(SpawnerKills, TheLastEnemyOfTheLevelCompletesIt) {
    const auto c = GetParam();
    setCounters(c.storedIndex, 0);
    makeLevel(10);
    driver.frames(1);
    // Checks that the kills before the last leave the level open. For 3 enemies it covers kills 1
    // and 2; for killsToWin of 1 the body never runs and the single call below decides.
    for (int kill = 1; kill < c.killsToWin; ++kill) {
        spawner->Killcounter();
        EXPECT_FALSE(spawner->IsAllDead) << "after kill " << kill;
    }
    spawner->Killcounter();
    EXPECT_TRUE(spawner->IsAllDead);
    EXPECT_EQ(spawner->KilEnemy, c.killsToWin);
}

// Level i of the fixture's table has i enemies; a level without enemies ends at its first kill.
INSTANTIATE_TEST_SUITE_P(Table, SpawnerKills,
                         ::testing::Values(KillsCase{3, 3}, KillsCase{9, 9}, KillsCase{0, 1}));

// Ten level objects keep the judged level at 5 % 10 = 5, while the table is cut to entries 0 and
// 1. The missing entry counts as zero enemies, so the first kill completes the level.
TEST_F(SpawnerTest, KillsOnALevelTheTableLacksCountNoEnemiesAndSaySo) {
    profile->levelData.Levels.resize(2);
    setCounters(5, 0);
    makeLevel(10);
    driver.frames(1);
    spawner->Killcounter();
    EXPECT_TRUE(spawner->IsAllDead);
    EXPECT_TRUE(logLines.contains("the level table has no level 5"));
}

TEST_F(SpawnerTest, ACompletionWhileTheFailPanelIsUpWaitsForItToClose) {
    GameObject* failPanel = nullptr;
    // The fail panel is created in the extra step so that the flow already holds it when the
    // build's objects wake.
    makeLevel(10, true, [&] {
        failPanel = &engine.createObject("GameFailPanel");
        flow->GameFailPanel = failPanel;
    });
    driver.frames(1);
    flow->Die();             // the rider crashed
    spawner->Killcounter();  // a falling enemy completes the first level (it has none left)
    ASSERT_TRUE(spawner->IsAllDead);
    driver.advance(1.0);
    EXPECT_FALSE(spawner->gameEndProcessed());
    EXPECT_FALSE(winShown());
    // The wait lasts many frames, but the message must appear once, not once a frame.
    EXPECT_EQ(logLines.count("waiting for the fail panel"), 1);

    // The completion is kept while it waits: no further kill is made, and closing the panel is
    // enough. The 0.7 s leaves room for the half-second delay, which starts only now.
    failPanel->setActive(false);  // revived
    driver.advance(0.7);
    EXPECT_TRUE(winShown());
}

TEST_F(SpawnerTest, WinWithoutAWinPanelIsReportedNotCrashed) {
    makeLevel(10);
    // Clears only the flow's reference; the panel object still exists. The end must still count as
    // processed, and the full second below runs past the delay after which the panel would be
    // opened.
    flow->WinPanel.reset();
    spawner->IsAllDead = true;
    driver.advance(1.0);
    EXPECT_TRUE(spawner->gameEndProcessed());
    EXPECT_TRUE(logLines.contains("no win panel to show"));
}

TEST_F(SpawnerTest, LoadNextSceneLoadsGamePlay) {
    // The scene has to be registered under this name before the judge asks for it.
    engine.scenes().registerScene("GamePlay", [](Engine& e) { e.createObject("Road"); });
    makeLevel(1);
    spawner->LoadNextScene();
    driver.frames(1);
    EXPECT_EQ(engine.scenes().activeSceneName(), "GamePlay");
}

}  // namespace
}  // namespace bc::test
