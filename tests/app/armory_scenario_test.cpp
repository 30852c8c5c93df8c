// The armory in the shipped game, headless from the splash screen: opened from the main menu's
// armory button, weapons equipped and upgraded with cash and with watched videos, and the
// stored keys the level's shooting controls read.

#include <string>

#include "app_fixture.h"
#include "data/armory_keys.h"
#include "data/controller.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/text.h"

namespace bc::app::test {
namespace {

class ArmoryScenarioTest : public ScenarioTest {
protected:
    void storeBefore(const std::string& key, int value) {
        ASSERT_EQ(
            command({"prefs", "set", key, "int", std::to_string(value), "--data", data.string()}),
            0)
            << cmdErr.str();
    }
    void openArmory() { play("wait-until OnArmouryButton 20\npress OnArmouryButton\n"); }
    bool shown(const char* name) { return session->engine().find(name) != nullptr; }
    std::string label(const char* name) {
        GameObject* found = session->engine().find(name);
        const Text* text = found ? found->getComponent<Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    int stored(std::string_view key) {
        return session->engine().service<PreferenceStore>()->getInt(key, -1);
    }
    // A rewarded video the player watches to the end: the sandbox ad networks finish every ad
    // the moment it shows (`ads finish`, set at the start), and the reward follows.
    void videoWatched() { play("wait 1\n"); }
    // Starts the game with every full-screen ad watched to the end.
    void startWatchingAds() {
        start();
        play("ads finish\n");
    }
    // Whether the script line is refused (the session keeps running).
    bool refused(const std::string& line) {
        ParsedScript parsed = parseScript(line + "\n");
        return !parsed.error && !session->runAll(parsed);
    }
};

TEST_F(ArmoryScenarioTest, BeforeTheFirstLevelTheArmoryShowsTheFirstWeaponAndNoControls) {
    startWatchingAds();
    openArmory();
    EXPECT_EQ(label("Guntext"), "COLT 1851 NAVY");
    EXPECT_TRUE(shown("GunImages0"));
    for (const char* control : {"EquipBtn", "BuyBtn", "WatchVideobtn", "UpgradeTxtObj"}) {
        EXPECT_FALSE(shown(control)) << control;
    }
    EXPECT_TRUE(refused("press BuyBtn"));
    EXPECT_TRUE(shown("LockImg1"));
    EXPECT_EQ(label("GunUpgradedTextNo0"), "Level 1");
}

TEST_F(ArmoryScenarioTest, TheEquipAndUpgradeScriptStoresTheLauncherAndItsLevel) {
    storeBefore("BrindlecourtCurrentLevel", 2);
    storeBefore("Cash", 1000);
    const auto script = sourceDir() / "tests" / "app" / "scripts" / "armory_equip_upgrade.script";
    ASSERT_EQ(command({"sim", "--data", data.string(), "--script", script.string()}), 0)
        << cmdErr.str();
    const std::string out = cmdOut.str();
    EXPECT_NE(out.find(R"("path":"MainMenuCanvas/Shop/Guntext","text":"Skyhammer")"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(R"("text":"Level 3")"), std::string::npos) << out;
    EXPECT_NE(
        out.find(R"("path":"MainMenuCanvas/Shop/UpgradeTxtObj/GunUpgradePrice","text":"420")"),
        std::string::npos)
        << out;

    // What the next level reads, after the app has quit and committed.
    for (const auto& [key, value] : {std::pair{"EquipGun", "3"}, std::pair{"LauncherSelect", "3"},
                                     std::pair{"Gun3", "2"}, std::pair{"Cash", "500"}}) {
        ASSERT_EQ(command({"prefs", "get", key, "--data", data.string()}), 0) << key;
        EXPECT_EQ(cmdOut.str(), std::string(value) + "\n") << key;
    }
    EXPECT_NE(command({"prefs", "get", "GunSelect", "--data", data.string()}), 0)
        << "equipping a launcher leaves the gun's key alone";
}

TEST_F(ArmoryScenarioTest, AGunEquippedAndUpgradedByVideoWithoutCash) {
    storeBefore("BrindlecourtCurrentLevel", 6);
    storeBefore("Cash", 0);
    startWatchingAds();
    openArmory();
    play("press SelectedGun1\npress EquipBtn\n");
    EXPECT_EQ(stored(kEquipGunKey), 1);
    EXPECT_EQ(stored(kGunSelectKey), 1);
    EXPECT_TRUE(refused("press BuyBtn")) << "150 is more than the balance";
    play("press WatchVideobtn\n");
    EXPECT_EQ(session->engine().service<PreferenceStore>()->getString(
                  Controller::kRewardedAdPlacementKey, ""),
              "Gun_1Level_0");
    videoWatched();
    EXPECT_EQ(stored("Gun1"), 1);
    EXPECT_EQ(stored("Cash"), 0);
    EXPECT_EQ(label("GunUpgradedTextNo1"), "Level 2");
}

TEST_F(ArmoryScenarioTest, WeaponFourUnlockedByAVideoStaysUnlockedAndCanBeEquipped) {
    storeBefore("BrindlecourtCurrentLevel", 1);
    startWatchingAds();
    openArmory();
    play("press GearBtn\npress SelectedGun4\n");
    EXPECT_TRUE(shown("LockImg4"));
    EXPECT_FALSE(shown("EquipBtn"));
    videoWatched();
    EXPECT_EQ(stored("RewardedGunUnlocked_4"), 1);
    EXPECT_FALSE(shown("LockImg4"));

    // Back to the menu and in again: the lock stays gone.
    play("press BackBtn\npress OnArmouryButton\npress GearBtn\n");
    EXPECT_FALSE(shown("LockImg4"));
    play("press SelectedGun4\npress EquipBtn\n");
    EXPECT_EQ(stored(kEquipGunKey), 4);
    EXPECT_EQ(stored(kLauncherSelectKey), 4);
}

}  // namespace
}  // namespace bc::app::test
