#pragma once
// What the rider carries into combat: a hat for every progression step (`Hat1` ...), the model
// of every gun in armory order (`Gun1` ...), all off until the level start shows the right ones
// (`PlayerControllers`); the gun that fires (`PlayerGun`, from `Muzzle`) with its scope camera
// (`ScopeCamera`, on while zoomed in); and the shaker on the follow camera. The gun is linked to
// the shooting screen once that is built.

#include "platform/engine/engine.h"
#include "platform/engine/ref.h"

namespace bc {
class CameraFollow;
class InputUIHandler;
class PlayerGun;
}  // namespace bc

namespace bc::content {
struct Content;
}

namespace bc::scenes {

Ref<PlayerGun> buildCombatGear(Engine& engine, GameObject& rider, const Ref<CameraFollow>& camera,
                               const content::Content& content);

// The player's missile: a homing flight or an arc flight, on the "PlayerBullet" layer.
Template playerBulletTemplate();

}  // namespace bc::scenes
