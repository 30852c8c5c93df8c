// What the rider carries into a level: the hat of the progression step, the stored equipped
// gun (a stored index outside the guns is repaired), and the fail shortcut for scene events.

#include <gtest/gtest.h>

#include "combat/player_controllers.h"
#include "combat_world.h"
#include "scenes/combat_gear.h"

namespace bc::test {
namespace {

class RiderGearTest : public ::testing::Test, public CombatWorld {
protected:
    PlayerControllers* gear = nullptr;

    void build() {
        makeLevel(10, true, [&] {
            GameObject& rider = player();
            scenes::buildCombatGear(engine, rider, {}, shippedContent());
            gear = rider.getComponent<PlayerControllers>();
        });
        driver.frames(1, 60);
    }

    std::vector<int> shown(const std::vector<Ref<GameObject>>& models) const {
        std::vector<int> active;
        for (size_t i = 0; i < models.size(); ++i) {
            if (models[i]->activeSelf()) active.push_back(static_cast<int>(i));
        }
        return active;
    }
};

TEST_F(RiderGearTest, TheHatOfTheProgressionStepIsWorn) {
    // The profile keeps the step in 1 to 4; a stored step outside that reads as the first.
    const struct {
        int progression;
        std::vector<int> hats;
    } cases[] = {{1, {0}}, {2, {1}}, {4, {3}}, {0, {0}}, {5, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progression);
        profile->SetProgression(c.progression);
        build();
        ASSERT_EQ(gear->hats.size(), shippedContent().progression.hats.size());
        EXPECT_EQ(shown(gear->hats), c.hats);
        engine.destroy(gear->gameObject());
        driver.frames(1, 60);
    }
}

TEST_F(RiderGearTest, TheStoredEquippedGunIsCarriedAndAStoredIndexOutsideTheGunsIsRepaired) {
    const struct {
        int stored;
        int carried;
        bool repaired;
    } cases[] = {{0, 0, false}, {3, 3, false}, {4, 4, false},
                 {5, 0, true},  {-1, 0, true}, {99, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        prefs.setInt(PlayerControllers::kEquipGunKey, c.stored);
        logLines.clear();
        build();
        ASSERT_EQ(gear->Guns.size(), 5u);
        EXPECT_EQ(shown(gear->Guns), std::vector<int>{c.carried});
        EXPECT_EQ(prefs.getInt(PlayerControllers::kEquipGunKey, -7), c.repaired ? 0 : c.stored);
        EXPECT_EQ(logLines.count("EquipGun"), c.repaired ? 1 : 0);
        engine.destroy(gear->gameObject());
        driver.frames(1, 60);
    }
}

TEST_F(RiderGearTest, LevelFailOnClickFailsTheLevelAtOnce) {
    build();
    gear->LevelFailOnClick();
    EXPECT_TRUE(flow->isDead);
    EXPECT_EQ(flow->currentGameState, GameState::GameEnd);
    EXPECT_TRUE(GlobalConstant::IsGameOver);
    EXPECT_FALSE(gameplayPanel->activeSelf());
}

}  // namespace
}  // namespace bc::test
