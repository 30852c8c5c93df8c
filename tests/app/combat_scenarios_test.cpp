// The combat stretches of the shipped levels, played headless from the splash screen: the rider
// rides to each level's stretch (waiting at crossings for the traffic to pass), stops, and shoots
// every enemy down with the shooting screen's button; the win panel shows the kills and the
// accuracy of the real shots. A rider who rides on past the enemies is shot down.

#include <sstream>
#include <string>
#include <vector>

#include "app/runner/demo.h"
#include "app_fixture.h"
#include "combat/destroy_obj.h"
#include "combat/fire_rate_reward.h"
#include "combat/input_ui_handler.h"
#include "combat/player_gun.h"
#include "level/game_play_manager.h"
#include "platform/paths/spline_follower.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/text.h"
#include "platform/world/camera.h"
#include "run/player_controller.h"
#include "run/spawner.h"
#include "scenes/content/route_hazards.h"
#include "scenes/level_combat.h"

namespace bc::app::test {
namespace {

class CombatScenarioTest : public ScenarioTest {
protected:
    int levelIndex = 0;
    PlayerController* rider = nullptr;

    const content::LevelLayout& level() const { return content.content->levels[levelIndex]; }
    Engine& engine() { return session->engine(); }
    float ridden() const { return rider->splineFollowAScript->distance(); }

    void startLevel(int index) {
        levelIndex = index;
        ASSERT_EQ(command({"prefs", "set", "BrindlecourtCurrentLevel", "int", std::to_string(index),
                           "--data", data.string()}),
                  0)
            << cmdErr.str();
        start();
        play("wait-until TapToStart 20\npress TapToStart\n");
        rider = engine().findObjectOfType<PlayerController>(true);
        ASSERT_NE(rider, nullptr);
    }

    // Holds until the rider has ridden `distance`, stopping short of every crossing whose traffic
    // a holding rider would meet and riding on once it has passed.
    void rideTo(float distance) {
        const auto hazards =
            content::findHazards(level(), content.content->levelTable.rider.maxSpeed);
        auto& driver = session->driver();
        for (const content::Hazard& h : hazards) {
            if (!h.triggerAt || !h.hitsHoldingRider || h.routeAt > distance + 15) continue;
            if (ridden() > h.routeAt - 15) continue;
            play("hold\n");
            ASSERT_TRUE(driver.runUntil([&] { return ridden() >= *h.triggerAt; }, 60, 60));
            const double switchedOn = engine().time().time();
            ASSERT_TRUE(driver.runUntil([&] { return ridden() >= h.routeAt - 15; }, 60, 60));
            play("release\n");
            const double elapsed = engine().time().time() - switchedOn;
            double clear = elapsed;
            for (const content::TimeWindow& w : h.blocked) {
                if (w.until > elapsed) {
                    clear = w.until + 0.3;
                    break;
                }
            }
            ASSERT_TRUE(driver.runUntil(
                [&] { return engine().time().time() >= switchedOn + clear; }, 30, 60));
            ASSERT_FALSE(rider->crashInProgress()) << h.source;
        }
        play("hold\n");
        ASSERT_TRUE(driver.runUntil([&] { return ridden() >= distance; }, 60, 60));
    }

    std::string label(const char* name) {
        GameObject* object = engine().find(name);
        if (!object) return "<hidden>";
        const auto* text = object->getComponent<Text>();
        return text ? text->text : "<no text>";
    }
};

TEST_F(CombatScenarioTest, EveryLevelWithCombatIsWonByShootingEveryEnemyDown) {
    int levelsWithCombat = 0;
    for (int index = 0; index < 10; ++index) {
        if (content.content->levels[index].combat.empty()) continue;
        ++levelsWithCombat;
        SCOPED_TRACE(str("level index ", index));
        std::filesystem::remove_all(data);
        startLevel(index);
        // Zoomed in on one level, so that every missile goes for the head.
        const bool zoomed = index == 6;
        const content::CombatStretch& stretch = level().combat.front();
        rideTo(stretch.startAt + 1);
        play("release\nwait-until ShootingScreen 5\n");
        if (zoomed) {
            play("press ZoomPanelUI\nframes 1\n");
            // The scope draws now, looking at the head the next shot goes for.
            const Camera* view = Camera::current(engine());
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->gameObject().name(), "ScopeCamera");
            const GameObject* aim = engine().findObjectOfType<PlayerGun>()->aimTarget();
            ASSERT_NE(aim, nullptr);
            EXPECT_EQ(aim->name(), "Head");
            const Vec3 toward =
                (aim->transform().position() - view->transform().position()).normalized();
            EXPECT_NEAR(dot(view->transform().forward(), toward), 1, 1e-3f);
        }
        // A finger on the shoot button reaches the button, not the hold-to-ride area below it.
        GameObject* shootButton = engine().find("ShootButton");
        ASSERT_NE(shootButton, nullptr);
        const auto rect = rectOf(*shootButton);
        ASSERT_TRUE(rect);
        const GameObject* tapped = engine().service<EventSystem>()->raycast(rect->centre());
        ASSERT_NE(tapped, nullptr);
        EXPECT_TRUE(tapped == shootButton ||
                    tapped->transform().isChildOf(shootButton->transform()))
            << tapped->name();
        EXPECT_EQ(label("BulletCountText"), "x5");

        const int enemies = level().enemyCount();
        auto* hud = engine().findObjectOfType<InputUIHandler>();
        ASSERT_NE(hud, nullptr);
        for (int shot = 0; shot < enemies; ++shot) {
            ASSERT_TRUE(session->driver().runUntil([&] { return hud->bulletCount > 0; }, 5, 60));
            play("press ShootButton\n");
        }
        play("wait-until WinPanel 15\n");
        EXPECT_EQ(label("winKills"), std::to_string(enemies));
        EXPECT_EQ(label("winAccuracy"), "100");
        EXPECT_EQ(label("winHeadshot"), zoomed ? std::to_string(enemies) : "0");
        EXPECT_EQ(Spawner::Instance->KilEnemy, enemies);
        EXPECT_EQ(GamePlayManager::Instance->NumberOfShotsFired, enemies);
        EXPECT_EQ(engine().find("GameFailPanel"), nullptr);
        // Every enemy left a downed aircraft; each crashes on the ground and is removed.
        EXPECT_TRUE(session->driver().runUntil(
            [&] { return engine().findObjectsOfType<DestroyObj>(true).empty(); }, 15, 60));
        session.reset();
    }
    EXPECT_EQ(levelsWithCombat, 4) << "levels 5, 7, 9 and 10 carry enemies";
}

TEST_F(CombatScenarioTest, TheGunStaysSilentUntilTheFirstCombatStretch) {
    startLevel(8);  // level 9: four enemies from 80 on
    rideTo(40);
    play("release\nwait 1\n");
    auto* gun = engine().findObjectOfType<PlayerGun>();
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->Fire()) << "no shooting screen yet";
    EXPECT_EQ(engine().find("ShootButton"), nullptr);
    EXPECT_EQ(GamePlayManager::Instance->NumberOfShotsFired, 0);
    rideTo(level().combat.front().startAt + 1);
    play("release\nwait-until ShootingScreen 5\n");
    for (int shot = 0; shot < level().enemyCount(); ++shot) play("press ShootButton\n");
    play("wait-until WinPanel 15\n");
    EXPECT_EQ(label("winKills"), "4");
    EXPECT_EQ(label("winAccuracy"), "100");
}

TEST_F(CombatScenarioTest, AFloatingTargetBesideTheRiderTakesTheShotAndFlinches) {
    startLevel(4);  // level 5: targets at 120 and 200, two enemies
    const content::FloatingTarget& near = level().combat.front().targets.front();
    rideTo(near.place.at - 2);
    play("release\nwait 1\n");
    GameObject* target = engine().find("FloatingTarget1");
    ASSERT_NE(target, nullptr);
    auto* reward = target->getComponent<FireRateReward>();
    play("press ShootButton\nwait 2\n");
    EXPECT_EQ(reward->hitTimes, 1) << "the lobbed shot struck it";
    EXPECT_EQ(Spawner::Instance->KilEnemy, 0);

    rideTo(near.place.at + 20);  // out of its reach: the gun turns to the aircraft
    play("release\npress ShootButton\npress ShootButton\nwait-until WinPanel 10\n");
    EXPECT_EQ(label("winKills"), "2");
    EXPECT_EQ(label("winAccuracy"), "66") << "2 hits of 3 shots";
}

TEST_F(CombatScenarioTest, TheDemoRiderWinsACombatLevelByFiringWheneverTheGunIsReady) {
    levelIndex = 9;  // level 10, the longest, which the runner's benchmark plays
    ASSERT_EQ(
        command({"prefs", "set", "BrindlecourtCurrentLevel", "int", "9", "--data", data.string()}),
        0);
    start();
    play("wait-until TapToStart 20\n");
    std::vector<double> crashes;
    std::ostringstream narration;
    RideOutcome outcome = RideOutcome::Failed;
    for (int attempt = 0; attempt < 8 && outcome == RideOutcome::Failed; ++attempt) {
        if (attempt > 0) play("wait 2\npress Restart\nwait-until TapToStart 20\n");
        outcome = rideOnce(*session, crashes, narration);
    }
    ASSERT_EQ(outcome, RideOutcome::Won) << narration.str();
    EXPECT_EQ(label("winKills"), std::to_string(level().enemyCount()));
}

TEST_F(CombatScenarioTest, RidingOnPastTheEnemiesGetsTheRiderShotDown) {
    startLevel(4);  // level 5: two enemies
    rideTo(level().winTriggerAt - scenes::kCombatFailLead - 2);
    play("wait-until PlayerHurtImage 5\n");
    EXPECT_EQ(engine().find("GameFailPanel"), nullptr) << "the flash shows first";
    play("wait-until GameFailPanel 10\n");
    EXPECT_EQ(engine().find("WinPanel"), nullptr);
    EXPECT_EQ(label("failKills"), "0");
    EXPECT_EQ(label("failAccuracy"), "0");
    EXPECT_TRUE(GamePlayManager::Instance->isDead);
    EXPECT_FALSE(Spawner::Instance->IsAllDead);
    EXPECT_FALSE(rider->riding());

    // The stretch's bomb was dropped on its delay and threw its debris about.
    const content::Bomb& bomb = level().combat.front().bombs.front();
    ASSERT_NE(engine().find("BombSite1"), nullptr);
    EXPECT_EQ(engine().find("Bomb1"), nullptr) << "blasted and gone";
    GameObject* debris = engine().find("BombFragment1_1");
    ASSERT_NE(debris, nullptr);
    EXPECT_GT(distance(debris->transform().position(), bomb.position + Vec3{3, 0.6f, 0}), 1);
}

}  // namespace
}  // namespace bc::app::test
