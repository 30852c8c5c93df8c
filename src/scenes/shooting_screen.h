#pragma once
// The shooting screen on the gameplay screen (`InputUIHandler`): the shoot button
// (`ShootButton`) in the thumb's reach at the bottom right, the magazine label
// (`BulletCountText`), the reload indicator (`reloadObject` with `ReloadBar`), the "spotted"
// marker (`spotted`), the crosshair (`Crosshair`, `CrosshairDot`, `zoomOutPanel`), the zoom
// button (`ZoomPanelUI`), the health bar (`HealthBar` in `HealthBarPanel`) and the full-screen
// hurt flash (`PlayerHurtImage`). It stays off until the rider reaches a combat stretch. Built
// after the hold-to-ride area, so its buttons lie above it.

#include "platform/engine/ref.h"

namespace bc {
class InputUIHandler;
class PlayerGun;
class Transform;
}  // namespace bc

namespace bc::scenes {

class UiBuilder;

Ref<InputUIHandler> buildShootingScreen(UiBuilder& ui, Transform& gameplayScreen,
                                        const Ref<PlayerGun>& gun);

}  // namespace bc::scenes
