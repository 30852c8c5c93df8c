// Bombs, their fragments, the player's missile bringing an enemy down, and the downed aircraft
// that dives, crashes on the ground and is removed.

#include <gtest/gtest.h>

#include "combat/bomb.h"
#include "combat/bomb_fragment.h"
#include "combat/destroy_obj.h"
#include "combat/enemy_aircraft.h"
#include "combat/mizzile_hit_effect.h"
#include "combat/player_bullet.h"
#include "combat/stress_receiver.h"
#include "combat_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "scenes/combat_gear.h"
#include "scenes/level_combat.h"

namespace bc::test {
namespace {

class ExplosivesTest : public ::testing::Test, public CombatWorld {
protected:
    ExplosivesTest() { makeLevel(10); }

    // Gravity is off, so a body made here moves only by what the test does to it, a blast or a
    // velocity set by hand.
    Rigidbody& body(const std::string& name, Vec3 at) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>();
        Rigidbody& b = o.addComponent<Rigidbody>();
        b.useGravity = false;
        return b;
    }

    // A trigger slab tagged "Ground" just below the road, as a level with combat has.
    void ground() {
        GameObject& g = engine.createObject("CrashGround");
        g.setTag("Ground");
        // The slab is 2 thick around height -1.2, so its top lies at -0.2.
        g.transform().setPosition({0, -1.2f, 0});
        BoxCollider& box = g.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.setSize({4000, 2, 4000});
    }
};

TEST_F(ExplosivesTest, ABombBlastsOnlyBodiesWithinItsRadiusAndIsGoneInTheSameStep) {
    Rigidbody& near = body("Near", {10, 1, 0});
    // Edge lies 19.5 from the bomb and Far 21, one on each side of the radius of 20.
    Rigidbody& edge = body("Edge", {0, 1, 19.5f});
    Rigidbody& far = body("Far", {0, 1, -21});
    Rigidbody& pinned = body("Pinned", {-5, 1, 0});
    // Blasts must not move a kinematic body, even one only 5 units away, well inside the radius of
    // 20.
    pinned.isKinematic = true;
    GameObject& bombObject = engine.createObject("Bomb");
    bombObject.transform().setPosition({0, 1, 0});
    Bomb& bomb = bombObject.addComponent<Bomb>();
    EXPECT_FLOAT_EQ(bomb.ExplosionRadius, 20);
    // The reference turns false once the object is destroyed, so it can still be asked after the
    // blast, when `bomb` no longer can.
    Ref<GameObject> bombRef(bombObject);

    run(0.25);
    EXPECT_TRUE(bombRef);
    EXPECT_EQ(near.velocity(), Vec3::zero());
    // This brings the total to 0.35 s, so the blast must fall between 0.25 s and 0.35 s.
    run(0.1);
    EXPECT_FALSE(bombRef) << "destroyed with the blast";
    EXPECT_GT(near.velocity().x, 0);
    EXPECT_GT(near.velocity().y, 0) << "thrown upwards by the modifier";
    EXPECT_GT(edge.velocity().z, 0);
    EXPECT_EQ(far.velocity(), Vec3::zero());
    EXPECT_EQ(pinned.velocity(), Vec3::zero());
}

TEST_F(ExplosivesTest, AShotFragmentLosesItsBodyAfterItsTimeAndStaysPut) {
    Rigidbody& shotBody = body("Shot", {0, 5, 0});
    GameObject& shot = shotBody.gameObject();
    shot.addComponent<BombFragment>().IsShoot = true;
    GameObject& kept = body("Kept", {5, 5, 0}).gameObject();
    kept.addComponent<BombFragment>();
    // The fragment is moving when its body is taken, so the final check shows that the motion
    // really ended with it.
    shotBody.setVelocity({1, 0, 0});
    run(5.9);
    EXPECT_NE(shot.getComponent<Rigidbody>(), nullptr);
    // The body goes between 5.9 s and 6.1 s. The other fragment, with `IsShoot` left alone, keeps
    // its body over the same time.
    run(0.2);
    EXPECT_EQ(shot.getComponent<Rigidbody>(), nullptr);
    EXPECT_NE(kept.getComponent<Rigidbody>(), nullptr);
    const Vec3 still = shot.transform().position();
    run(0.5);
    EXPECT_EQ(shot.transform().position(), still);
}

TEST_F(ExplosivesTest, TheDownedAircraftDivesForwardPitchesAndCrashesOnTheGround) {
    ground();
    GameObject& wreck =
        engine.instantiate(scenes::downedAircraftTemplate(), {0, 150, -700}, Quat::identity());
    DestroyObj& dive = *wreck.getComponent<DestroyObj>();
    Ref<GameObject> wreckRef(wreck);
    GameObject& blast = wreck.transform().find("Explosion")->gameObject();
    GameObject& fire = wreck.transform().find("FireTrailoff")->gameObject();

    driver.frames(10, 60);
    const Vec3 early = wreck.transform().position();
    EXPECT_LT(early.y, 150);
    EXPECT_LT(early.z, -700) << "runs on along negative depth";
    EXPECT_GT(dive.pitch(), 0);
    driver.frames(10, 60);
    // Both drops are taken over 10 frames, so a steady speed would give equal drops, and only an
    // accelerating fall makes the second larger.
    const float laterDrop = early.y - wreck.transform().position().y;
    EXPECT_GT(laterDrop, 150 - early.y) << "the fall speeds up";

    ASSERT_TRUE(driver.runUntil([&] { return dive.crashed(); }, 10, 60));
    EXPECT_TRUE(blast.activeSelf());
    EXPECT_FALSE(fire.activeSelf());
    EXPECT_LE(dive.pitch(), DestroyObj::kMaxPitch + 1);
    const Vec3 crashSite = wreck.transform().position();
    driver.frames(5, 60);
    EXPECT_EQ(wreck.transform().position(), crashSite) << "stopped";

    holdGame();  // removal is in real time
    // The game stands still here, so a delay counted in game time would not run out. The wreck
    // must last 1.2 s of held time and be gone by 1.4 s.
    driver.advance(1.2, 60);
    EXPECT_TRUE(wreckRef);
    driver.advance(0.2, 60);
    EXPECT_FALSE(wreckRef);
}

class MissileTest : public ExplosivesTest {
protected:
    GameObject* enemy = nullptr;
    // Tells when the enemy is gone; `enemy` is a plain pointer and must not be followed after
    // that.
    Ref<GameObject> enemyRef;

    MissileTest() {
        engine.build([&] {
            enemy = &engine.createObject("Enemy1");
            enemy->transform().setPosition({0, 100, -200});
            for (const char* zone : {EnemyAircraft::kBodyZone, EnemyAircraft::kHeadZone}) {
                GameObject& z = engine.createObject(zone, &enemy->transform());
                z.setTag("Hit");
                // `zone` is a char pointer, so it is made a string to compare the text and not the
                // address. The head box, 6 deep, spans depths 13 to 19 from the enemy's centre,
                // and the body box -12 to 12, so they do not overlap.
                z.transform().setLocalPosition(std::string(zone) == "Head" ? Vec3{0, 7, 16}
                                                                           : Vec3::zero());
                BoxCollider& box = z.addComponent<BoxCollider>();
                box.isTrigger = true;
                box.setSize(std::string(zone) == "Head" ? Vec3{6, 6, 6} : Vec3{24, 8, 24});
            }
            enemy->addComponent<EnemyAircraft>().downedAircraft = scenes::downedAircraftTemplate();
            engine.createObject("cameraFollow").addComponent<StressReceiver>();
        });
        enemyRef = Ref<GameObject>(*enemy);
    }

    void fireAt(const char* zone) {
        GameObject& missile =
            engine.instantiate(scenes::playerBulletTemplate(), {0, 3, 0}, Quat::identity());
        // The target is set after the missile is created but before a frame runs. The zone is
        // looked up by name among the enemy's children, so the enemy must still exist.
        missile.getComponent<PlayerBullet>()->target =
            Ref<GameObject>(enemy->transform().find(zone)->gameObject());
    }
};

TEST_F(MissileTest, APlayersMissileBringsTheEnemyDownAndCountsTheKill) {
    fireAt("Hit");
    ASSERT_TRUE(driver.runUntil([&] { return !enemyRef; }, 3, 60));
    EXPECT_EQ(flow->NumberOfShotsHit, 1);
    EXPECT_EQ(flow->NumberOfHeadShotsHit, 0);
    EXPECT_EQ(spawner->KilEnemy, 1);
    EXPECT_GT(StressReceiver::Instance->trauma(), 0);
    EXPECT_NE(engine.find("DownedAircraft"), nullptr);
    EXPECT_NE(engine.find("MissileImpact"), nullptr);
    EXPECT_EQ(engine.findObjectsOfType<PlayerBullet>().size(), 0u) << "the missile is spent";
    run(3.1);
    EXPECT_EQ(engine.find("MissileImpact"), nullptr) << "the impact goes after 3 s";
}

TEST_F(MissileTest, AMissileIntoTheHeadZoneCountsAHeadshot) {
    fireAt("Head");
    ASSERT_TRUE(driver.runUntil([&] { return !enemyRef; }, 3, 60));
    // A headshot is counted in both totals, not in place of the ordinary hit.
    EXPECT_EQ(flow->NumberOfShotsHit, 1);
    EXPECT_EQ(flow->NumberOfHeadShotsHit, 1);
}

TEST_F(MissileTest, AnEnemyMissileOnThePlayerShakesTheCameraAndPlaysAHitSound) {
    GameObject& missile = engine.createObject("EnemyMissile");
    missile.addComponent<MizzileHitEffect>();
    GameObject& rider = player();
    Collision c;
    c.gameObject = Ref<GameObject>(rider);
    const size_t callsBefore = laterCalls->size();
    // The collision is handed over directly, so no time passes and the trauma can be compared
    // exactly, before it decays.
    missile.sendCollisionEnter(c);
    EXPECT_FLOAT_EQ(StressReceiver::Instance->trauma(), 0.3f);
    EXPECT_TRUE(enemyRef) << "not the player's missile: no enemy is touched";
    ASSERT_EQ(laterCalls->size(), callsBefore + 1);
    // `rfind` with start 0 gives 0 only if the text begins with the prefix, so the particular
    // sound is left open.
    EXPECT_EQ(laterCalls->back().rfind("soundSource.", 0), 0u) << laterCalls->back();
}

}  // namespace
}  // namespace bc::test
