// The zone at the finish of a level with combat: a rider who reaches it with enemies still
// flying is stopped and, 2 s later, fails; a last kill in the meantime, or a level already
// ended, leaves the level alone.

#include <gtest/gtest.h>

#include "combat/combat_fail_trigger.h"
#include "combat/player_controllers.h"
#include "platform/physics/box_collider.h"
#include "run/rider_world_fixture.h"
#include "run/spawner.h"

namespace bc::test {
namespace {

class CombatFailTriggerTest : public ::testing::Test, public RiderWorldFixture {
protected:
    GameObject* zone = nullptr;
    Spawner* judge = nullptr;

    CombatFailTriggerTest() {
        bl_LevelData::Level level;
        level._enemyData.resize(2);
        profile->levelData.Levels.assign(10, level);
        engine.build([&] {
            rider->addComponent<PlayerControllers>();
            judge = &engine.createObject("Spawner").addComponent<Spawner>();
            zone = &engine.createObject("CombatFailTrigger");
            zone->transform().setPosition({100, 0, 0});  // entered by hand below, not by riding
            zone->addComponent<BoxCollider>().isTrigger = true;
            zone->addComponent<CombatFailTrigger>();
        });
        driver.frames(1, 60);
    }

    void riderEnters() { zone->sendTriggerEnter(*rider->getComponent<BoxCollider>()); }
};

TEST_F(CombatFailTriggerTest, ARiderWhoLeftEnemiesFlyingIsStoppedAndFailsTwoSecondsLater) {
    judge->Killcounter();
    riderEnters();
    EXPECT_FALSE(player->startMoving);
    EXPECT_FALSE(failPanel->activeSelf());
    driver.advance(1.9, 60);
    EXPECT_FALSE(failPanel->activeSelf());
    driver.advance(0.2, 60);
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_TRUE(flow->isDead);
    EXPECT_EQ(logLines.count("1 enemies down"), 1);
}

TEST_F(CombatFailTriggerTest, TheLastKillInTheMeantimeOrALevelAlreadyOverLeavesTheLevelAlone) {
    riderEnters();
    judge->Killcounter();
    judge->Killcounter();  // the last enemy comes down before the 2 s are over
    driver.advance(2.2, 60);
    EXPECT_FALSE(flow->isDead);
    EXPECT_FALSE(failPanel->activeSelf());
}

TEST_F(CombatFailTriggerTest, OnlyTheRiderSetsItOffAndOnlyWhileTheLevelIsPlayed) {
    GameObject& other = engine.createObject("Traffic1");
    other.transform().setPosition({-100, 0, 0});
    BoxCollider& car = other.addComponent<BoxCollider>();
    zone->sendTriggerEnter(car);
    driver.advance(2.2, 60);
    EXPECT_FALSE(flow->isDead);

    flow->currentGameState = GameState::GameEnd;
    riderEnters();
    driver.advance(2.2, 60);
    EXPECT_FALSE(flow->isDead);
    EXPECT_FALSE(zone->getComponent<CombatFailTrigger>()->fired());
}

}  // namespace
}  // namespace bc::test
