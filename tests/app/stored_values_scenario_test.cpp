// Stored values on the shipped game, as a player who edits or damages the save would meet them:
// every hostile value boots and plays, comes back repaired and says so once; a damaged level
// index plays the first level whole; and on every delivery level the bar is full at the win.

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "platform/paths/spline_follower.h"
#include "run/bars_handler.h"
#include "run/check_point_handler.h"
#include "run/parcel_script.h"
#include "run/player_controller.h"
#include "scenes/content/route_hazards.h"

namespace bc::app::test {
namespace {

class StoredValuesScenarioTest : public ScenarioTest {
protected:
    void setStored(const std::string& key, const std::string& type, const std::string& value) {
        ASSERT_EQ(command({"prefs", "set", key, type, value, "--data", data.string()}), 0)
            << key << ": " << cmdErr.str();
    }

    std::string stored(const std::string& key) {
        EXPECT_EQ(command({"prefs", "get", key, "--data", data.string()}), 0) << cmdErr.str();
        std::string value = cmdOut.str();
        while (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }

    // Runs `script` through `brindlecourt sim`; answers the developer log.
    std::string sim(const std::string& script) {
        const auto scriptFile = data / "scenario.script";
        const auto logFile = data / "scenario.log";
        std::filesystem::create_directories(data);
        std::ofstream(scriptFile) << script;
        EXPECT_EQ(command({"sim", "--data", data.string(), "--script", scriptFile.string(), "--log",
                           logFile.string()}),
                  0)
            << cmdErr.str();
        std::ifstream in(logFile);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static int countOf(const std::string& text, const std::string& fragment) {
        int n = 0;
        for (size_t at = text.find(fragment); at != std::string::npos;
             at = text.find(fragment, at + 1)) {
            ++n;
        }
        return n;
    }

    // Rides the shown level to its win: holds the screen, lets go short of every place where
    // traffic or a train crosses, and rides on when the mover's timing leaves the lane free.
    void rideSafelyToTheWin(const content::LevelLayout& level) {
        Engine& engine = session->engine();
        auto* rider = engine.findObjectOfType<PlayerController>(true);
        ASSERT_NE(rider, nullptr);
        const float speed = content.content->levelTable.rider.maxSpeed;
        auto hazards = content::findHazards(level, speed);
        std::sort(hazards.begin(), hazards.end(),
                  [](const auto& a, const auto& b) { return a.routeAt < b.routeAt; });
        std::vector<double> switchedOn(hazards.size(), -1);
        const auto ridden = [&] { return rider->splineFollowAScript->distance(); };
        // Notes when the rider reaches each mover's switch.
        const auto note = [&] {
            for (size_t h = 0; h < hazards.size(); ++h) {
                if (switchedOn[h] < 0 && ridden() >= *hazards[h].triggerAt - 0.5f) {
                    switchedOn[h] = engine.time().time();
                }
            }
        };
        const auto rideUntil = [&](const std::function<bool()>& done, double timeout) {
            return session->driver().runUntil(
                [&] {
                    note();
                    return done() || isActive("GameFailPanel");
                },
                timeout);
        };

        play("hold\n");
        for (size_t h = 0; h < hazards.size(); ++h) {
            const content::Hazard& hazard = hazards[h];
            SCOPED_TRACE(hazard.source);
            ASSERT_TRUE(rideUntil([&] { return ridden() >= hazard.routeAt - 12; }, 60));
            ASSERT_FALSE(isActive("GameFailPanel"));
            play("release\n");
            float before = -1;
            ASSERT_TRUE(rideUntil(
                [&] {
                    const float now = ridden();
                    const bool stopped = now == before;
                    before = now;
                    return stopped;
                },
                5));
            ASSERT_GE(switchedOn[h], 0) << "the rider passed the switch";
            // At full speed at once (the rider takes no time to speed up): the lane, a few
            // units either side of the meeting point, must stay free while the rider is in it.
            const float enter = (hazard.routeAt - 4 - ridden()) / speed;
            const float leave = (hazard.routeAt + 4 - ridden()) / speed;
            const auto freeAt = [&](double since) {
                for (const auto& w : hazard.blocked) {
                    if (since + leave > w.from && since + enter < w.until) return false;
                }
                return true;
            };
            double go = engine.time().time() - switchedOn[h];
            for (const auto& w : hazard.blocked) {
                if (freeAt(go)) break;
                go = std::max(go, static_cast<double>(w.until) + 0.2 - enter);
            }
            ASSERT_TRUE(freeAt(go)) << "no gap in the mover's timing";
            const double at = switchedOn[h] + go;
            ASSERT_TRUE(rideUntil([&] { return engine.time().time() >= at; }, 60));
            play("hold\n");
        }
        // A level with enemies is won by shooting them down: the last shots leave as the last
        // delivery zone is passed, so every pizza is thrown first.
        if (!level.combat.empty()) {
            float lastDelivery = 0;
            for (const auto& c : level.checkpoints)
                lastDelivery = std::max(lastDelivery, c.place.at);
            ASSERT_TRUE(rideUntil([&] { return ridden() >= lastDelivery + 1; }, 60));
            for (int shot = 0; shot < level.enemyCount(); ++shot) play("press ShootButton\n");
        }
        // The second level asks for a rating before its win panel; the player closes it.
        ASSERT_TRUE(rideUntil([&] { return isActive("WinPanel") || isActive("rateUsPanel"); }, 60));
        if (isActive("rateUsPanel")) play("press OnCrossClick\nwait-until WinPanel 10\n");
        ASSERT_FALSE(isActive("GameFailPanel"));
        play("release\n");
    }

    bool isActive(const char* name) { return session->engine().find(name) != nullptr; }

    // The bar and the stack at the win: every slot shown has its tick, and every box was paid.
    void expectFullBarAndPaidStack(int boxes) {
        Engine& engine = session->engine();
        auto* bar = engine.findObjectOfType<BarsHandler>(true);
        ASSERT_NE(bar, nullptr);
        int slots = 0, ticks = 0;
        for (const auto& slot : bar->parentstickbars) slots += slot->activeSelf() ? 1 : 0;
        for (const auto& tick : bar->tickbars) ticks += tick->activeSelf() ? 1 : 0;
        EXPECT_EQ(slots, boxes);
        EXPECT_EQ(ticks, boxes) << "the bar is full";
        EXPECT_EQ(bar->ticksShown(), boxes);
        auto* delivery = engine.findObjectOfType<CheckPointHandler>(true);
        ASSERT_NE(delivery, nullptr);
        ASSERT_EQ(static_cast<int>(delivery->boxStack.size()), boxes);
        for (const Ref<ParcelScript>& box : delivery->boxStack) {
            ASSERT_TRUE(box);
            EXPECT_TRUE(box->cashPrefab->activeSelf()) << "a pizza was never delivered";
        }
    }
};

// ---- every delivery level's bar

class DeliveryLevelBar : public StoredValuesScenarioTest,
                         public ::testing::WithParamInterface<int> {};

TEST_P(DeliveryLevelBar, IsFullAtTheWin) {
    const int index = GetParam();
    setStored("BrindlecourtCurrentLevel", "int", std::to_string(index));
    start();
    play("wait-until TapToStart 20\npress TapToStart\n");
    rideSafelyToTheWin(content.content->levels[static_cast<size_t>(index)]);
    expectFullBarAndPaidStack(
        content.content->levelTable.amountofBoxes[static_cast<size_t>(index)]);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, DeliveryLevelBar, ::testing::Values(0, 1, 2, 4, 5, 6, 8, 9),
                         [](const auto& info) { return "Index" + std::to_string(info.param); });

// ---- a stored level index out of range

TEST_F(StoredValuesScenarioTest, StoredIndexTenPlaysLevelOneWithItsBoxesFillsTheBarAndStoresZero) {
    setStored("BrindlecourtCurrentLevel", "int", "10");
    const std::string log =
        sim("wait-until TapToStart 20\npress TapToStart\nhold\nwait-until Tick1 30\ndump screen\n"
            "wait-until WinPanel 60\ndump screen\ndump prefs\n");
    EXPECT_EQ(countOf(log, "'BrindlecourtCurrentLevel' = 10 is outside 0 to 9; repaired to 0"), 1)
        << log;
    const std::string screen = cmdOut.str();
    EXPECT_NE(screen.find(R"(InGameLevelTxt","text":"Level 1")"), std::string::npos) << screen;
    EXPECT_NE(screen.find(R"("name":"checkPointCount","path":"GamePlayCanvas/GampePlayPanel/)"
                          R"(barsHandler/checkPointCount","text":"1")"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find(R"(barsHandler/checkPointCount1","text":"2")"), std::string::npos);
    EXPECT_NE(screen.find(R"("text":"LEVEL 1")"), std::string::npos);
    EXPECT_NE(screen.find(R"("BrindlecourtCurrentLevel":0)"), std::string::npos) << screen;
    EXPECT_EQ(stored("BrindlecourtCurrentLevel"), "0");

    // The same, watched from inside: the first level's three boxes, all paid, the bar full.
    std::filesystem::remove_all(data);
    setStored("BrindlecourtCurrentLevel", "int", "10");
    start();
    play("wait-until TapToStart 20\npress TapToStart\nhold\nwait-until WinPanel 60\n");
    expectFullBarAndPaidStack(3);
}

// ---- every stored key at hostile values

// Every key the game reads, with its type, its default and the range it accepts (the table in
// docs/platform.md).
struct StoredKey {
    std::string key;
    std::string type;  // "int" or "float"
    double defaultValue;
    double min;
    double max;
};

std::vector<StoredKey> storedKeys(int lastBike) {
    std::vector<StoredKey> keys = {
        {"BrindlecourtCurrentLevel", "int", 0, 0, 9},
        {"BrindlecourtLevelMultiplier", "int", 0, 0, 2'000'000'000},
        {"BrindlecourtProgression", "int", 1, 1, 4},
        {"Cash", "int", 100, 0, INT_MAX},
        {"Zoomlvl", "int", 5, 5, 200'000'000},
        {"Damagelvl", "int", 5, 5, 200'000'000},
        {"Boxes", "int", 1, 1, 200'000'000},
        {"Xps", "int", 1, 0, INT_MAX},
        {"Level", "int", 1, 1, 10'000'000},
        {"GoldAdCounter", "int", 0, 0, 2},
        {"DirtBike", "int", 0, 0, INT_MAX},
        {"PizzaGirl", "int", 0, 0, INT_MAX},
        {"EnergyAdCounter", "int", 0, 0, INT_MAX},
        {"Energy", "int", 8, 0, INT_MAX},
        {"RewardDayBonus", "int", 0, 0, INT_MAX},
        {"IsFireMode", "int", 1, 0, 1},
        {"HealthKits", "int", 0, 0, INT_MAX},
        {"Grenade", "int", 0, 0, INT_MAX},
        {"GirlSkinss", "int", 0, 0, 1},
        {"DamageLevel", "int", 0, 0, 200'000'000},
        {"Zoom", "int", 0, 0, 200'000'000},
        {"COINSEARNED", "int", 0, 0, INT_MAX},
        {"GirlSkin", "int", 0, 0, 1},
        {"SpooderMan", "int", 0, 0, 1},
        {"EquippedBasicItem", "int", 0, 0, 17},
        {"EquippedSecondaryItem", "int", 18, 18, static_cast<double>(lastBike)},
        {"PreviousProgressionUnlockedLevel", "int", 0, 0, INT_MAX},
        {"EquipGun", "int", 0, 0, 4},
        {"RewardedGunUnlocked_4", "int", 0, 0, 1},
        {"Music", "float", 0.3, 0, 1},
        {"SoundEffect", "float", 1, 0, 1},
    };
    for (const char* kind : {"Gold", "Cash"}) {
        for (int n = 1; n <= 6; ++n) {
            keys.push_back({str(kind, "_", n, "_AdCounter"), "int", 0, 0, INT_MAX});
        }
    }
    for (const char* name : {"Battles", "Victories", "Losses", "Kills", "Scores", "Time", "Hit",
                             "Assist", "Headshot", "Death", "MaxKills", "Shots", "DoubleKills"}) {
        keys.push_back({name, "int", 0, 0, INT_MAX});
    }
    for (int weapon = 0; weapon < 5; ++weapon) keys.push_back({str("Gun", weapon), "int", 0, 0, 9});
    return keys;
}

struct Hostile {
    const char* name;
    bool number;   // a number of the key's own type; otherwise text
    double value;  // for a number
    const char* text;
};

const Hostile kHostile[] = {
    {"negative", true, -5, ""},
    {"zero", true, 0, ""},
    {"INT_MAX", true, INT_MAX, ""},
    {"INT_MIN", true, INT_MIN, ""},
    {"minus one", true, -1, ""},
    {"wrong type", false, 0, "12"},
    {"not UTF-8", false, 0, "caf\xe9\xff"},
};

std::string numberText(const StoredKey& key, double value) {
    if (key.type == "int") return std::to_string(static_cast<long long>(value));
    return str(static_cast<float>(value));
}

TEST_F(StoredValuesScenarioTest, EveryStoredKeyAtHostileValuesBootsPlaysAndIsRepairedOnce) {
    const int lastBike = static_cast<int>(content.content->skins.lookCount()) - 1;
    const std::vector<StoredKey> keys = storedKeys(lastBike);
    for (const Hostile& hostile : kHostile) {
        SCOPED_TRACE(hostile.name);
        std::filesystem::remove_all(data);
        for (const StoredKey& key : keys) {
            if (hostile.number) {
                setStored(key.key, key.type, numberText(key, hostile.value));
            } else {
                setStored(key.key, "string", hostile.text);
            }
        }
        // Boots, reaches the first customer (the first tick of the bar) and quits; the
        // sanitizer build aborts on any report.
        const std::string log =
            sim("wait-until TapToStart 20\npress TapToStart\nhold\nwait-until Tick1 30\n");
        for (const StoredKey& key : keys) {
            SCOPED_TRACE(key.key);
            const bool inRange =
                hostile.number && hostile.value >= key.min && hostile.value <= key.max;
            const std::string expected =
                inRange ? numberText(key, hostile.value) : numberText(key, key.defaultValue);
            EXPECT_EQ(stored(key.key), expected);
            EXPECT_EQ(countOf(log, "profile: stored '" + key.key + "'"), inRange ? 0 : 1);
        }
        EXPECT_EQ(log.find("caf"), std::string::npos) << "hostile text is not copied to the log";
    }
}

}  // namespace
}  // namespace bc::app::test
