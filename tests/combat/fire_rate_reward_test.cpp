// The floating target: its bob, the short cool-down after activation and after each hit, only
// the player's bullets counting, and its removal at the sixth hit.

#include <gtest/gtest.h>

#include "combat/fire_rate_reward.h"
#include "combat_world.h"
#include "platform/engine/layers.h"
#include "platform/physics/collision.h"

namespace bc::test {
namespace {

class FireRateRewardTest : public ::testing::Test, public CombatWorld {
protected:
    FireRateReward* target = nullptr;
    GameObject* spark = nullptr;
    GameObject* bullet = nullptr;
    GameObject* stone = nullptr;

    FireRateRewardTest() {
        engine.build([&] {
            GameObject& object = engine.createObject("FloatingTarget");
            object.transform().setPosition({0, 3, 0});
            spark = &engine.createObject("particleOnHit", &object.transform());
            // Starts hidden, so that finding it active later proves that a hit was accepted.
            spark->setActive(false);
            target = &object.addComponent<FireRateReward>();
            target->particleOnHit = spark;
            bullet = &engine.createObject("Bullet");
            // The layer is what sets the bullet apart from the stone, which is left on its default
            // one.
            bullet->setLayer(layerFromName("PlayerBullet"));
            stone = &engine.createObject("Stone");
        });
    }

    // Hands the target a contact directly, with no time passing, so two hits can fall inside one
    // cool-down.
    void hitBy(GameObject& other) {
        Collision c;
        c.gameObject = Ref<GameObject>(other);
        target->gameObject().sendCollisionEnter(c);
    }
};

TEST_F(FireRateRewardTest, ItBobsHalfAUnitDownAndBackEverySecond) {
    // The target starts at height 3: it is at 2.5 after 1 s and at 3 again after 2 s, a full cycle
    // of two seconds.
    run(1.0);
    EXPECT_NEAR(target->transform().position().y, 2.5f, 0.02f);
    run(1.0);
    EXPECT_NEAR(target->transform().position().y, 3.0f, 0.02f);
}

TEST_F(FireRateRewardTest, OnlyThePlayersBulletsCountAndASecondDuringTheCoolDownIsIgnored) {
    EXPECT_FALSE(target->allowhit);
    hitBy(*bullet);
    EXPECT_EQ(target->hitTimes, 0) << "still cooling down from the activation";
    driver.frames(6, 60);  // the cool-down value doubles every frame
    ASSERT_TRUE(target->allowhit);

    // The stone strikes while hits are allowed, so only its layer can be the reason it does not
    // count.
    hitBy(*stone);
    EXPECT_EQ(target->hitTimes, 0);
    hitBy(*bullet);
    EXPECT_EQ(target->hitTimes, 1);
    EXPECT_TRUE(spark->activeSelf());
    hitBy(*bullet);
    EXPECT_EQ(target->hitTimes, 1) << "cooling down";
    driver.frames(6, 60);
    hitBy(*bullet);
    EXPECT_EQ(target->hitTimes, 2);
}

TEST_F(FireRateRewardTest, TheSixthHitRemovesItAndActivationStartsAfresh) {
    for (int hit = 1; hit <= 6; ++hit) {
        // Each round first waits out a cool-down: in the first round the one from activation,
        // afterwards the one from the previous hit.
        driver.frames(6, 60);
        hitBy(*bullet);
        if (hit < 6) {
            EXPECT_EQ(target->hitTimes, hit);
            EXPECT_TRUE(target->gameObject().activeSelf());
        }
    }
    EXPECT_FALSE(target->gameObject().activeSelf());
    // The count is back at 0 once the sixth hit has switched the target off, so the next
    // activation counts from 1.
    EXPECT_EQ(target->hitTimes, 0);

    target->gameObject().setActive(true);
    driver.frames(6, 60);
    hitBy(*bullet);
    EXPECT_EQ(target->hitTimes, 1);
}

}  // namespace
}  // namespace bc::test
