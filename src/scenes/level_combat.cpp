/*
 * Builds the fights of a level from its layout. For each stretch a zone on the route gets a
 * CombatStretch, whose lists are filled with the enemies, bomb sites and targets made for it;
 * these are built complete and then switched off, so the starter holds the way to reach them.
 * Enemies also carry a template for the wreck they leave, and the crash ground built at the end is
 * the trigger such a wreck can dive into. The fail zone is placed from the finish, not from the
 * stretches.
 */
#include "scenes/level_combat.h"

#include <string>

#include "combat/bomb.h"
#include "combat/bomb_fragment.h"
#include "combat/combat_fail_trigger.h"
#include "combat/combat_stretch.h"
#include "combat/destroy_obj.h"
#include "combat/enemy_aircraft.h"
#include "combat/fire_rate_reward.h"
#include "combat/flying_shooter.h"
#include "combat/gun_look.h"
#include "combat/move_forward.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"

namespace bc::scenes {

namespace {

constexpr Vec3 kAircraftSize{16, 6, 16};
// The head sticks out in front of the body and above it, toward the player, so a missile aimed
// at one zone never passes through the other first.
constexpr Vec3 kHeadSize{5, 5, 5};
constexpr Vec3 kHeadAt{0, 5, 11};
constexpr Vec3 kTargetSize{1.6f, 1.6f, 1.6f};
constexpr Vec3 kFragmentSize{1.2f, 1.2f, 1.2f};
constexpr float kFragmentSpread = 3.0f;
constexpr Vec3 kCrashGroundSize{8000, 2, 8000};
constexpr float kCrashGroundDepth = 0.2f;  // its top, below the road

namespace colours {
constexpr Colour kEnemy{0.35f, 0.38f, 0.42f, 1};
constexpr Colour kGun{0.15f, 0.15f, 0.15f, 1};
constexpr Colour kBomb{0.1f, 0.1f, 0.1f, 1};
constexpr Colour kFragment{0.5f, 0.4f, 0.3f, 1};
constexpr Colour kTarget{0.95f, 0.3f, 0.3f, 1};
constexpr Colour kSpark{1, 0.8f, 0.2f, 0.8f};
constexpr Colour kFire{1, 0.45f, 0.1f, 0.9f};
constexpr Colour kBlast{1, 0.6f, 0.1f, 0.7f};
constexpr Colour kNone{0, 0, 0, 0};
}  // namespace colours

// Converts by number, so both enums must keep the same behaviours in the same order. A value
// inserted into just one of them would still compile and shift the ones after it.
PlayerBehaviour behaviour(content::PlayerBehaviour b) {
    return static_cast<PlayerBehaviour>(static_cast<int>(b));
}

// Adds one trigger box tagged "Hit" as a child of the enemy, so it moves along with the aircraft.
// The drawn size and the collider size are both set from `size`, though nothing is drawn.
void hitZone(Engine& engine, Transform& enemy, const std::string& name, Vec3 at, Vec3 size) {
    // Not drawn: the aircraft's own shape shows where it can be hit.
    GameObject& zone =
        localPiece(engine, enemy, name, Visual{Shape::None, size, colours::kNone, "hit zone"}, at);
    zone.setTag("Hit");
    BoxCollider& box = zone.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.setSize(size);
}

// Returns the mover rather than the object, since that is what the stretch's list of enemies
// holds.
Ref<MoveForward> buildEnemy(const LevelFrame& frame, const content::Enemy& e,
                            const std::string& name) {
    Engine& engine = frame.engine();
    GameObject& enemy = worldPiece(
        engine, frame.root(), name,
        Visual{Shape::Box, kAircraftSize, colours::kEnemy, "enemy aircraft"}, e.position);
    // The zone names come from EnemyAircraft's own constants, so that the builder and the
    // component agree on which zone is which.
    hitZone(engine, enemy.transform(), EnemyAircraft::kBodyZone, Vec3::zero(), kAircraftSize);
    hitZone(engine, enemy.transform(), EnemyAircraft::kHeadZone, kHeadAt, kHeadSize);
    // Centred on the underside of the body, 3 below its middle.
    GameObject& gun = localPiece(engine, enemy.transform(), "EnemyGun",
                                 Visual{Shape::Box, {1.5f, 1.5f, 8}, colours::kGun, "enemy gun"},
                                 {0, -kAircraftSize.y / 2, 0});
    gun.addComponent<GunLook>();

    MoveForward& mover = enemy.addComponent<MoveForward>();
    mover.Behaviour = behaviour(e.Behaviour);
    mover.EnemyFollowSpeed_Normal = e.EnemyFollowSpeed_Normal;
    mover.EnemyFollowSpeed_Faster = e.EnemyFollowSpeed_Faster;
    mover.WaypointMoveSped = e.WaypointMoveSped;
    mover.Rotate_Speed = e.Rotate_Speed;
    // Waypoints hang under the level root, not under the enemy: as its children they would move
    // with it and it could never reach them. The first one of "Enemy2" is "Enemy2Waypoint1".
    for (size_t i = 0; i < e.Waypoint.size(); ++i) {
        GameObject& point =
            worldPoint(engine, frame.root(), str(name, "Waypoint", i + 1), e.Waypoint[i]);
        mover.Waypoint.emplace_back(point);
    }
    // The pivot is optional in the layout; without one the mover's target keeps its default.
    if (e.target) mover.target = worldPoint(engine, frame.root(), name + "Pivot", *e.target);
    enemy.addComponent<FlyingShooter>().timeBetweenAttacks = e.timeBetweenAttacks;
    // A template is only a recipe, so no wreck exists until something calls it.
    enemy.addComponent<EnemyAircraft>().downedAircraft = downedAircraftTemplate();
    enemy.setActive(false);
    return Ref<MoveForward>(mover);
}

// The bomb and its fragments are siblings under one site object, so switching the site switches
// them together, and the fragments do not depend on the bomb's object staying.
Ref<GameObject> buildBombSite(const LevelFrame& frame, const content::Bomb& b,
                              const std::string& n) {
    Engine& engine = frame.engine();
    GameObject& site = worldPoint(engine, frame.root(), "BombSite" + n, b.position);
    GameObject& bombObject =
        localPiece(engine, site.transform(), "Bomb" + n,
                   Visual{Shape::Sphere, {1.5f, 1.5f, 1.5f}, colours::kBomb, "bomb"}, {0, 1, 0});
    Bomb& bomb = bombObject.addComponent<Bomb>();
    bomb.ExplosionRadius = b.ExplosionRadius;
    bomb.ExplosionForce = b.ExplosionForce;
    bomb.power = b.power;
    // Four pieces in a cross, 3 from the middle. The height of 0.6 is half a fragment's size, so
    // each rests on the site's ground level instead of starting sunk into it.
    const Vec3 spots[] = {{kFragmentSpread, 0.6f, 0},
                          {-kFragmentSpread, 0.6f, 0},
                          {0, 0.6f, kFragmentSpread},
                          {0, 0.6f, -kFragmentSpread}};
    for (size_t i = 0; i < std::size(spots); ++i) {
        GameObject& piece =
            localPiece(engine, site.transform(), str("BombFragment", n, "_", i + 1),
                       Visual{Shape::Box, kFragmentSize, colours::kFragment, "debris"}, spots[i]);
        // Solid, unlike the hit zones, and with a body of its own, so physics can throw it about
        // and the ground can hold it up.
        piece.addComponent<BoxCollider>().setSize(kFragmentSize);
        piece.addComponent<Rigidbody>();
        piece.addComponent<BombFragment>().IsShoot = true;
    }
    site.setActive(false);
    return Ref<GameObject>(site);
}

// The place along the route and the side come from the layout, with `height` measured by the
// frame. The sparks are a child that stays off on its own, so switching the target on does not
// show them.
Ref<GameObject> buildFloatingTarget(const LevelFrame& frame, const content::FloatingTarget& t,
                                    const std::string& n) {
    Engine& engine = frame.engine();
    GameObject& target = worldPiece(engine, frame.root(), "FloatingTarget" + n,
                                    Visual{Shape::Sphere, kTargetSize, colours::kTarget, "target"},
                                    frame.beside(t.place.at, t.place.side, t.height));
    target.addComponent<BoxCollider>().setSize(kTargetSize);
    GameObject& spark =
        localPiece(engine, target.transform(), "particleOnHit",
                   Visual{Shape::Sphere, {2.4f, 2.4f, 2.4f}, colours::kSpark, "hit sparks"});
    spark.setActive(false);
    FireRateReward& reward = target.addComponent<FireRateReward>();
    reward.particleOnHit = spark;
    // Read back from the transform after placing, so the reward has the target's world position as
    // built.
    reward.position = target.transform().position();
    target.setActive(false);
    return Ref<GameObject>(target);
}

}  // namespace

// Each call of the template makes a separate wreck with no parent given, so it does not hang under
// the enemy it replaces or under the level root. It takes no captures, so one can be made and kept
// without a level at hand.
Template downedAircraftTemplate() {
    return [](Engine& engine) -> GameObject& {
        GameObject& wreck = engine.createObject("DownedAircraft");
        wreck.visual() = {Shape::Box, kAircraftSize, colours::kEnemy, "downed aircraft"};
        Rigidbody& body = wreck.addComponent<Rigidbody>();
        body.useGravity = false;  // the dive is its own
        // A trigger: the physics' ground plane, which holds up solid bodies, lets it dive into
        // the crash ground below the road.
        BoxCollider& hull = wreck.addComponent<BoxCollider>();
        hull.isTrigger = true;
        hull.setSize(kAircraftSize);
        GameObject& blast =
            localPiece(engine, wreck.transform(), "Explosion",
                       Visual{Shape::Sphere, {30, 30, 30}, colours::kBlast, "explosion"});
        // The blast starts hidden while the fire trail stays on from the start; DestroyObj gets
        // both.
        blast.setActive(false);
        // At the tail, 8 behind the middle, as the nose points along positive z.
        GameObject& fire =
            localPiece(engine, wreck.transform(), "FireTrailoff",
                       Visual{Shape::Sphere, {6, 6, 6}, colours::kFire, "fire trail"},
                       {0, 0, -kAircraftSize.z / 2});
        DestroyObj& dive = wreck.addComponent<DestroyObj>();
        dive.Explosion = blast;
        dive.FireTrailoff = fire;
        return wreck;
    };
}

// A level without combat returns before the crash ground and the fail zone are made, so it has no
// way to fail on enemies left flying.
void buildCombatStretches(const LevelFrame& frame) {
    const auto& layout = frame.layout();
    if (layout.combat.empty()) return;
    Engine& engine = frame.engine();
    // These counters run on through the stretches, which keeps names unique in the level: if the
    // first stretch has two enemies, the second begins with "Enemy3". Counting afresh per stretch
    // would repeat names.
    int enemies = 0, bombs = 0, targets = 0;
    for (size_t s = 0; s < layout.combat.size(); ++s) {
        const auto& stretch = layout.combat[s];
        Zone zone = routeZone(frame, str("CombatStretch", s + 1), "Untagged", stretch.startAt,
                              level_colours::kSwitchZone);
        CombatStretch& starter = zone.object.addComponent<CombatStretch>();
        for (const auto& e : stretch.enemies) {
            starter.enemies.push_back(buildEnemy(frame, e, str("Enemy", ++enemies)));
        }
        for (const auto& b : stretch.bombs) {
            // Each bomb goes in with its own delay, so the pair stays together in the starter's
            // list.
            starter.bombs.push_back({buildBombSite(frame, b, std::to_string(++bombs)), b.delay});
        }
        for (const auto& t : stretch.targets) {
            starter.targets.push_back(buildFloatingTarget(frame, t, std::to_string(++targets)));
        }
    }
    // Just below the road, where nothing the ground plane holds up (the rider, the traffic, the
    // debris) ever reaches it; a trigger, so that it never pushes anything either.
    GameObject& ground =
        worldPiece(engine, frame.root(), "CrashGround",
                   Visual{Shape::None, Vec3::zero(), colours::kNone, "crash ground"},
                   {0, -kCrashGroundSize.y / 2 - kCrashGroundDepth, 0});
    // The slab is 2 thick and its middle lies at -1.2, which puts its top at -0.2.
    ground.setTag("Ground");
    BoxCollider& slab = ground.addComponent<BoxCollider>();
    slab.isTrigger = true;
    slab.setSize(kCrashGroundSize);

    // With the finish at 500 along the route this zone stands at 499, so the rider crosses it
    // first.
    Zone fail = routeZone(frame, "CombatFailTrigger", "Untagged",
                          layout.winTriggerAt - kCombatFailLead, level_colours::kSwitchZone);
    fail.object.addComponent<CombatFailTrigger>();
}

}  // namespace bc::scenes
