/*
 * Attaches hats, gun models, a muzzle and the firing components to the rider, and builds a scope
 * camera as an object of its own. `PlayerControllers` collects the models, while `PlayerGun` gets
 * the muzzle, the missile template and the scope camera. The missile is described by a function
 * that builds a new one on each call, so building the gear creates none. Models and scope start
 * switched off.
 */
#include "scenes/combat_gear.h"

#include <string>

#include "combat/mizzile_hit_effect.h"
#include "combat/player_bullet.h"
#include "combat/player_controllers.h"
#include "combat/player_gun.h"
#include "combat/projectile.h"
#include "combat/scope_view.h"
#include "combat/stress_receiver.h"
#include "platform/engine/layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/world/camera.h"
#include "run/camera_follow.h"
#include "scenes/content/content.h"
#include "scenes/level_pieces.h"

namespace bc::scenes {

namespace {

constexpr Vec3 kHatAt{0, 2.3f, 0.1f};  // on top of the helmet
constexpr Vec3 kGunAt{0.35f, 1.3f, 0.3f};
// Above the rider's collider and ahead of it, so a shot never meets its own rider.
constexpr Vec3 kMuzzleAt{0, 3.2f, 1.5f};
constexpr float kScopeFieldOfView = 12;
constexpr float kScopeReach = 3000;
constexpr float kMissileReach = 1.5f;  // of its trigger, which meets the enemies' zones
constexpr float kMissileCore = 0.3f;   // of its solid core, which strikes floating targets

// The index wraps around the four colours, so a fifth hat (index 4) gets the first colour again
// instead of reading past the table.
Colour hatColour(size_t i) {
    static constexpr Colour kColours[] = {
        {0.9f, 0.2f, 0.2f, 1}, {0.85f, 0.1f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}, {0.2f, 0.6f, 1, 1}};
    return kColours[i % std::size(kColours)];
}

}  // namespace

// The returned function captures nothing and may be called long after this one has returned; each
// call looks up the layer and builds a separate missile.
Template playerBulletTemplate() {
    return [](Engine& engine) -> GameObject& {
        const int layer = layerFromName("PlayerBullet");
        GameObject& missile = engine.createObject("PlayerMissile");
        missile.visual() = {Shape::Sphere, {0.5f, 0.5f, 0.9f}, {1, 0.9f, 0.3f, 1}, "missile"};
        missile.setLayer(layer);
        Rigidbody& body = missile.addComponent<Rigidbody>();
        body.useGravity = false;
        SphereCollider& reach = missile.addComponent<SphereCollider>();
        reach.isTrigger = true;
        reach.setRadius(kMissileReach);
        // The solid core is a child object so that it can be a second sphere beside the trigger,
        // with its own radius. The layer is set on it explicitly, as on the parent, so both
        // spheres are on "PlayerBullet".
        GameObject& core = engine.createObject("MissileCore", &missile.transform());
        core.visual() = {Shape::None, Vec3::zero(), {}, "missile core"};
        core.setLayer(layer);
        core.addComponent<SphereCollider>().setRadius(kMissileCore);
        missile.addComponent<MizzileHitEffect>().Isplayer = true;
        // The effect is a template too: no flash object exists until this function is called.
        missile.getComponent<MizzileHitEffect>()->HitEffect = [](Engine& e) -> GameObject& {
            GameObject& flash = e.createObject("MissileImpact");
            flash.visual() = {Shape::Sphere, {10, 10, 10}, {1, 0.7f, 0.2f, 0.8f}, "impact"};
            return flash;
        };
        missile.addComponent<PlayerBullet>();
        missile.addComponent<Projectile>();
        return missile;
    };
}

// Must be called with a live rider; an empty `camera` is accepted. The result refers to the gun
// component on the rider, so the caller can link it further.
Ref<PlayerGun> buildCombatGear(Engine& engine, GameObject& rider, const Ref<CameraFollow>& camera,
                               const content::Content& content) {
    PlayerControllers& gear = rider.addComponent<PlayerControllers>();
    const auto& hats = content.progression.hats;
    // Models are added in content order, so `gear.hats[i]` belongs to `hats[i]`, while object
    // names count from one: index 0 is `Hat1`. The guns below follow the same rule.
    for (size_t i = 0; i < hats.size(); ++i) {
        GameObject& hat =
            localPiece(engine, rider.transform(), "Hat" + std::to_string(i + 1),
                       Visual{Shape::Cone, {0.4f, 0.36f, 0.4f}, hatColour(i), hats[i]}, kHatAt);
        hat.setActive(false);
        gear.hats.emplace_back(hat);
    }
    const auto& guns = content.weapons.GunName;
    // Each gun is 0.1 longer than the one before, which tells the plain boxes apart: index 0 is
    // 0.7 long, index 2 is 0.9.
    for (size_t i = 0; i < guns.size(); ++i) {
        GameObject& gun = localPiece(engine, rider.transform(), "Gun" + std::to_string(i + 1),
                                     Visual{Shape::Box,
                                            {0.12f, 0.18f, 0.7f + 0.1f * static_cast<float>(i)},
                                            {0.2f, 0.2f, 0.22f, 1},
                                            guns[i]},
                                     kGunAt);
        gun.setActive(false);
        gear.Guns.emplace_back(gun);
    }
    GameObject& muzzle = localPiece(engine, rider.transform(), "Muzzle",
                                    Visual{Shape::None, Vec3::zero(), {}, "muzzle"}, kMuzzleAt);
    PlayerGun& gun = rider.addComponent<PlayerGun>();
    gun.muzzle = muzzle;
    gun.bullet = playerBulletTemplate();

    // Drawn over the follow camera while zoomed in; far enough to see the aircraft.
    GameObject& scope = engine.createObject("ScopeCamera");
    scope.visual() = {Shape::None, Vec3::zero(), {}, "scope"};
    Camera& lens = scope.addComponent<Camera>();
    lens.fieldOfView = kScopeFieldOfView;
    lens.farClipPlane = kScopeReach;
    lens.depth = 1;
    // Gun and scope refer to each other: the view gets the gun here, and the gun gets the camera
    // object two lines down.
    scope.addComponent<ScopeView>().gun = Ref<PlayerGun>(gun);
    scope.setActive(false);
    gun.scopeCamera = scope;
    // Without a follow camera there is nothing to shake, so the receiver is left out and the gun
    // still works as built.
    if (camera) camera->gameObject().addComponent<StressReceiver>();
    return Ref<PlayerGun>(gun);
}

}  // namespace bc::scenes
