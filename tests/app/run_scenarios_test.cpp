// Whole delivery runs, headless from the splash screen: the level the stored counters pick is
// shown, the player holds the screen, and the run ends at the win panel or the fail panel.

#include <string>

#include "app_fixture.h"
#include "data/bike_handler.h"
#include "data/player_skin_controller.h"
#include "level/game_play_manager.h"
#include "platform/paths/spline_follower.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/sdk/event_log.h"
#include "platform/world/camera.h"
#include "run/bars_handler.h"
#include "run/check_point_handler.h"
#include "run/check_points.h"
#include "run/death_prefab_handler.h"
#include "run/parcel_script.h"
#include "run/player_controller.h"
#include "run/spawner.h"
#include "run/traffic_behaviour_controller.h"
#include "scenes/content/route_hazards.h"

namespace bc::app::test {
namespace {

bool isActive(const Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

// Components of type T in the level object `level` (active or not).
template <class T>
std::vector<T*> inLevel(Engine& engine, const std::string& level) {
    std::vector<T*> found;
    for (T* t : engine.findObjectsOfType<T>(true)) {
        const Transform* root = &t->transform();
        while (root->parent() && root->parent()->parent()) root = root->parent();
        if (root->gameObject().name() == level) found.push_back(t);
    }
    return found;
}

class RunScenarioTest : public ScenarioTest {
protected:
    // From the menu into the level, as the player does it.
    void tapToStart() { play("wait-until TapToStart 20\npress TapToStart\n"); }

    // Warnings and errors, one a line.
    static std::string warnings(const MemoryLogSink& sink) {
        std::string out;
        for (const LogLine& line : sink.lines()) {
            if (line.level >= LogLevel::Warning) out += line.text + "\n";
        }
        return out;
    }

    bool shown(const char* name) { return session->engine().find(name) != nullptr; }

    // The progression events ("status" 1 start, 2 complete, 3 fail) with their level names.
    std::vector<std::string> progression() {
        std::vector<std::string> out;
        for (const EventRecord* r : session->events().find("game-analytics", "progression_event")) {
            out.push_back(str(std::get<int64_t>(*r->argument("status")), ":",
                              std::get<std::string>(*r->argument("name"))));
        }
        return out;
    }
};

TEST_F(RunScenarioTest, HoldingAllTheWayThroughLevelOneDeliversEveryPizzaAndWins) {
    Session& s = start();
    MemoryLogSink sink(s.engine().log());
    tapToStart();
    play("hold\nwait-until WinPanel 60\n");

    EXPECT_FALSE(shown("GameFailPanel"));
    ASSERT_TRUE(GamePlayManager::Instance);
    EXPECT_EQ(GamePlayManager::Instance->currentGameState, GameState::GameEnd);
    ASSERT_TRUE(Spawner::Instance);
    EXPECT_TRUE(Spawner::Instance->gameEndProcessed());

    Engine& engine = s.engine();
    const auto customers = inLevel<CheckPoints>(engine, "Level1");
    ASSERT_EQ(customers.size(), 3u) << "level 1 has three deliveries";
    for (CheckPoints* point : customers) {
        EXPECT_FALSE(point->gameObject().activeSelf()) << point->name() << " was never reached";
        EXPECT_FALSE(isActive(point->arrow)) << point->name();
        for (int i = 0; i < point->noOfItemBox; ++i) {
            EXPECT_TRUE(isActive(point->itemBoxes[static_cast<size_t>(i)]))
                << point->name() << " did not get pizza " << i + 1;
        }
    }
    // The intro is over and the view is the camera that follows the rider.
    ASSERT_NE(Camera::current(engine), nullptr);
    EXPECT_EQ(Camera::current(engine)->name(), "cameraFollow");

    // A fresh profile rides skin 0 on bike 18, whose wheels turn.
    auto* look = engine.findObjectOfType<PlayerSkinController>(true);
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->playerMeshes.at(0)->activeSelf());
    EXPECT_TRUE(look->playerMeshes.at(18)->activeSelf());
    ASSERT_TRUE(look->bikeController);
    EXPECT_EQ(look->bikeController->frontTire,
              look->playerMeshes.at(18)->getComponent<bikeHandler>()->frontWheel);

    auto* bar = engine.findObjectOfType<BarsHandler>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ticksShown(), 3);

    // Every box was paid for and has flown to the cash counter.
    auto* delivery = engine.findObjectOfType<CheckPointHandler>(true);
    ASSERT_NE(delivery, nullptr);
    ASSERT_EQ(delivery->boxStack.size(), 3u);
    for (const Ref<ParcelScript>& box : delivery->boxStack) {
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->cashPrefab->activeSelf());
        EXPECT_FALSE(box->gameObject().activeSelf()) << "a pile is still on the bike";
    }
    EXPECT_EQ(progression(), std::vector<std::string>{"1:1"}) << "no fail on the way";
    EXPECT_EQ(warnings(sink), "") << "every piece of the run found what it needs";
}

TEST_F(RunScenarioTest, HoldingThroughTheJunctionOnLevelTwoCrashesIntoTheCarAndFails) {
    ASSERT_EQ(
        command({"prefs", "set", "BrindlecourtCurrentLevel", "int", "1", "--data", data.string()}),
        0)
        << cmdErr.str();
    Session& s = start();
    tapToStart();
    play("hold\nwait-until GameFailPanel 40\n");

    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_EQ(progression(), (std::vector<std::string>{"1:2", "3:2"}));

    Engine& engine = s.engine();
    auto* rider = engine.findObjectOfType<PlayerController>(true);
    ASSERT_NE(rider, nullptr);
    EXPECT_FALSE(rider->gameObject().activeSelf()) << "the wreck replaces the rider";
    EXPECT_TRUE(isActive(rider->deathObject));
    EXPECT_NE(rider->deathObject->getComponent<DeathPrefabHandler>(), nullptr);
    // The junction car crosses at 150: the rider got that far and no farther.
    EXPECT_NEAR(rider->splineFollowAScript->distance(), 150, 3);

    // The load tumbling off the bike is the stack as it was: three pizzas delivered by 150
    // (one at 45, two at 95), two still in their boxes.
    ASSERT_TRUE(rider->cashPrefabHandler);
    const Transform& load = rider->cashPrefabHandler->transform();
    ASSERT_EQ(load.childCount(), 5);
    for (int i = 0; i < load.childCount(); ++i) {
        const GameObject& box = load.child(i).gameObject();
        ASSERT_NE(box.getComponent<Rigidbody>(), nullptr);
        EXPECT_FALSE(box.getComponent<Rigidbody>()->isKinematic) << "box " << i << " is held";
        const auto* parcel = box.getComponent<ParcelScript>();
        ASSERT_NE(parcel, nullptr);
        EXPECT_EQ(parcel->cashPrefab->activeSelf(), i < 3) << "box " << i;
        EXPECT_EQ(parcel->parcelPrefab->activeSelf(), i >= 3) << "box " << i;
    }
    // The wreck wears the rider's look: skin 0 on bike 18 for a fresh profile.
    auto* wreckLook = rider->deathObject->getComponentInChildren<PlayerSkinController>();
    ASSERT_NE(wreckLook, nullptr);
    EXPECT_TRUE(wreckLook->isDeathState);
    EXPECT_TRUE(wreckLook->playerMeshes.at(0)->activeSelf());
    EXPECT_TRUE(wreckLook->playerMeshes.at(18)->activeSelf());
    EXPECT_FALSE(wreckLook->playerMeshes.at(1)->activeSelf());

    TrafficBehaviourController* car = nullptr;
    for (auto* traffic : inLevel<TrafficBehaviourController>(engine, "Level2")) {
        if (traffic->name() == "Traffic1") car = traffic;
    }
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(car->gameObject().activeSelf()) << "the car that was hit is removed";
    EXPECT_FALSE(car->getComponent<SplineFollower>()->enabled()) << "and stopped dead first";
}

TEST_F(RunScenarioTest, OnTheBalloonParadeTheRiderLetsTheDrummerPassCollectsAllTheCashAndWins) {
    ASSERT_EQ(
        command({"prefs", "set", "BrindlecourtCurrentLevel", "int", "3", "--data", data.string()}),
        0)
        << cmdErr.str();
    // The drummer is switched on when the rider reaches its enabler and blocks the crossing
    // for a while some seconds later (the level's hazard timing): stop short of the crossing,
    // let it pass, ride on.
    const content::LevelLayout& level = content.content->levels[3];
    const auto hazards = content::findHazards(level, 10);
    ASSERT_FALSE(hazards.empty());
    const content::Hazard& drummer = hazards.front();
    ASSERT_EQ(drummer.source, "/traffic/0");
    ASSERT_TRUE(drummer.triggerAt && !drummer.blocked.empty() && drummer.period);

    Session& s = start();
    tapToStart();
    Engine& engine = s.engine();
    auto* rider = engine.findObjectOfType<PlayerController>(true);
    ASSERT_NE(rider, nullptr);
    GameObject* walker = nullptr;
    for (auto* traffic : inLevel<TrafficBehaviourController>(engine, "Level4")) {
        if (traffic->name() == "Traffic1") walker = &traffic->gameObject();
    }
    ASSERT_NE(walker, nullptr);
    const auto ridden = [&] { return rider->splineFollowAScript->distance(); };

    play("hold\n");
    ASSERT_TRUE(s.driver().runUntil([&] { return walker->activeInHierarchy(); }, 30, 60));
    EXPECT_NEAR(ridden(), *drummer.triggerAt, 0.5f) << "switched on as the rider gets there";
    const double switchedOn = engine.time().time();
    ASSERT_TRUE(s.driver().runUntil([&] { return ridden() >= drummer.routeAt - 15; }, 10, 60));
    play("release\n");
    const double clear = switchedOn + drummer.blocked.front().until + 0.3;
    ASSERT_TRUE(s.driver().runUntil([&] { return engine.time().time() >= clear; }, 10, 60));
    EXPECT_LT(ridden(), drummer.routeAt - 5) << "the released bike stopped short";
    EXPECT_FALSE(rider->crashInProgress());
    play("hold\nwait-until WinPanel 60\n");
    EXPECT_FALSE(shown("GameFailPanel"));

    auto* delivery = engine.findObjectOfType<CheckPointHandler>(true);
    ASSERT_NE(delivery, nullptr);
    EXPECT_TRUE(delivery->boxStack.empty()) << "a bonus level carries no pizzas";
    EXPECT_EQ(delivery->cashStackLenght,
              static_cast<int>(level.cashBombs.size() + level.balloons.size()));
    EXPECT_TRUE(delivery->cashStack.empty()) << "the unloading takes every bundle";
    for (auto* zone : inLevel<BoxCollider>(engine, "Level4")) {
        const GameObject& pickup = zone->gameObject();
        if (pickup.compareTag("CashBomb") || pickup.compareTag("Baloons")) {
            EXPECT_FALSE(pickup.activeSelf()) << pickup.name() << " was not collected";
        }
    }
    auto* bar = engine.findObjectOfType<BarsHandler>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "no progress bar on a bonus level";
}

// The scenario scripts under tests/app/scripts, run through the `brindlecourt sim` command as a
// player of the command line would run them.
TEST_F(RunScenarioTest, TheScenarioScriptsPlayThroughTheSimCommand) {
    struct Case {
        const char* script;
        int levelIndex;
        const char* panelLabel;  // the results panel's level label as dumped
    } cases[] = {
        {"level_one_delivery_win.script", 0,
         R"("path":"GamePlayCanvas/WinPanel/GameWinLevelTxt","text":"LEVEL 1")"},
        {"level_two_traffic_crash.script", 1,
         R"("path":"GamePlayCanvas/GameFailPanel/GameFailLevelTxt","text":"LEVEL 2 Failed")"},
        {"level_two_crash_after_reload.script", 1,
         R"("path":"GamePlayCanvas/GameFailPanel/GameFailLevelTxt","text":"LEVEL 2 Failed")"},
        {"level_five_combat_win.script", 4,
         R"("path":"GamePlayCanvas/WinPanel/winKills","text":"2")"},
        {"level_five_combat_fail.script", 4,
         R"("path":"GamePlayCanvas/GameFailPanel/GameFailLevelTxt","text":"LEVEL 5 Failed")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::filesystem::remove_all(data);
        const std::string dir = data.string();
        ASSERT_EQ(command({"prefs", "set", "BrindlecourtCurrentLevel", "int",
                           std::to_string(c.levelIndex), "--data", dir}),
                  0)
            << cmdErr.str();
        const auto script = sourceDir() / "tests" / "app" / "scripts" / c.script;
        ASSERT_TRUE(std::filesystem::exists(script)) << script;
        ASSERT_EQ(command({"sim", "--data", dir, "--script", script.string()}), 0) << cmdErr.str();
        EXPECT_NE(cmdOut.str().find(c.panelLabel), std::string::npos) << cmdOut.str();
    }
}

}  // namespace
}  // namespace bc::app::test
