#pragma once
// The armory on the menu's Shop screen: the weapon name, the two tab buttons, the gun tab
// (weapons 0-2) and the launcher tab (3-4) with one entry per weapon (selection frame, lock
// icon, level label and bar), the four stats with their bars, the upgrade price panel, the buy,
// video and equip buttons and the upgrade effect, run by an `ArmoryMenuHandler` on the screen
// root. The gun model `GunsModel` gets the five weapon models: the guns on a `GunsDisplayUI`
// turntable, the launchers on a `RotateModelInSelection` stand, with a touch area over them.
// Object names follow docs/scenarios.md.

#include "platform/engine/ref.h"

namespace bc {
class ArmoryMenuHandler;
class Engine;
class GameObject;
}  // namespace bc
namespace bc::content {
struct Content;
}

namespace bc::scenes {

Ref<ArmoryMenuHandler> buildArmoryScreen(Engine& engine, const content::Content& content,
                                         GameObject& shopScreen, GameObject& gunsModel);

}  // namespace bc::scenes
