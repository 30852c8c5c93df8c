#pragma once
// The rider's gun, fired by a tap on the shooting screen's button. One-finger portrait play
// leaves no room to aim by hand, so the gun picks its target: a floating target right beside the
// rider, lobbed at; else the nearest enemy that has come alive, at its body (at its head while
// the scope is zoomed in); otherwise the shot flies straight ahead and misses. Every shot counts
// as fired, and only enemies brought down count as hits; an empty magazine fires nothing until
// the reload is done.

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class InputUIHandler;
class EnemyAircraft;
class FireRateReward;

class PlayerGun : public Component {
public:
    static constexpr float kTargetReach = 15;  // floating targets farther off are not aimed at

    Ref<InputUIHandler> shootingScreen;
    Ref<GameObject> muzzle;
    Template bullet;
    Ref<GameObject> scopeCamera;  // on while zoomed in
    bool zoomed = false;

    // A tap on the shoot button; false when no shot left the gun.
    bool Fire();
    // The zoom button's listener: toggles the scope.
    void ToggleZoom();
    // The enemy zone the next shot would go for (its head while zoomed in), or nullptr.
    GameObject* aimTarget() const;

protected:
    void Awake() override;

private:
    EnemyAircraft* nearestEnemy(Vec3 from) const;
    FireRateReward* nearestTarget(Vec3 from) const;
};

}  // namespace bc
