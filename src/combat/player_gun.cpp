/*
 * Chooses and launches the rider's shots. `Fire` makes its checks, counts the shot, tells the
 * shooting screen, spawns the bullet and then picks its flight: an arc to a close floating target,
 * a chase after what `aimTarget` returns, or straight on. `zoomed` ties the parts together:
 * `ToggleZoom` flips it and matches the scope camera and crosshairs to it, and `aimTarget` reads
 * it to choose between head and body.
 */
#include "combat/player_gun.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "combat/enemy_aircraft.h"
#include "combat/fire_rate_reward.h"
#include "combat/input_ui_handler.h"
#include "combat/move_forward.h"
#include "combat/player_bullet.h"
#include "combat/projectile.h"
#include "level/game_play_manager.h"

namespace bc {

void PlayerGun::Awake() {
    InputUIHandler::clickZoom.addListener(*this, [this] { ToggleZoom(); });
}

void PlayerGun::ToggleZoom() {
    zoomed = !zoomed;
    if (scopeCamera) scopeCamera->setActive(zoomed);
    if (!shootingScreen) return;
    if (shootingScreen->Crosshair) shootingScreen->Crosshair->setActive(!zoomed);
    if (shootingScreen->CrosshairDot) shootingScreen->CrosshairDot->setActive(zoomed);
    if (shootingScreen->zoomOutPanel) shootingScreen->zoomOutPanel->setActive(zoomed);
}

EnemyAircraft* PlayerGun::nearestEnemy(Vec3 from) const {
    // Missiles in flight and the enemies they chase: a quick second tap goes to another enemy
    // rather than after one that is already as good as down.
    std::vector<const Transform*> chased;
    for (PlayerBullet* flight : engine().findObjectsOfType<PlayerBullet>()) {
        if (!flight->target) continue;
        // A missile's target is either a zone, whose parent is the enemy, or the enemy itself when
        // the zone was not found, so both transforms are noted for the comparison below.
        chased.push_back(&flight->target->transform());
        chased.push_back(flight->target->transform().parent());
    }
    EnemyAircraft* best = nullptr;
    float bestGap = std::numeric_limits<float>::infinity();
    bool bestChased = true;
    for (EnemyAircraft* enemy : engine().findObjectsOfType<EnemyAircraft>()) {
        if (enemy->isDown()) continue;
        const auto* mover = enemy->getComponent<MoveForward>();
        if (mover && !mover->EnemyFollowStart) continue;
        const bool isChased =
            std::find(chased.begin(), chased.end(), &enemy->transform()) != chased.end();
        const float gap = distance(from, enemy->transform().position());
        // An enemy nobody chases beats a chased one at any distance; within the same group the
        // nearer wins. With a chased enemy at 300 and a free one at 800 the free one is taken; if
        // both are chased, the one at 300 is. Starting `bestChased` at true with an infinite gap
        // lets the first candidate of either kind in.
        if ((bestChased && !isChased) || (isChased == bestChased && gap < bestGap)) {
            bestGap = gap;
            best = enemy;
            bestChased = isChased;
        }
    }
    return best;
}

FireRateReward* PlayerGun::nearestTarget(Vec3 from) const {
    FireRateReward* best = nullptr;
    // Starting from the reach instead of infinity makes this the range limit as well: a target at
    // 15 still counts, one at 16 does not.
    float bestGap = kTargetReach;
    for (FireRateReward* target : engine().findObjectsOfType<FireRateReward>()) {
        const float gap = distance(from, target->transform().position());
        if (gap <= bestGap) {
            bestGap = gap;
            best = target;
        }
    }
    return best;
}

GameObject* PlayerGun::aimTarget() const {
    // `Fire` measures from this same point, and `ScopeView` calls this method too, so the scope
    // and the next shot follow one choice.
    const Transform& from = muzzle ? muzzle->transform() : transform();
    EnemyAircraft* enemy = nearestEnemy(from.position());
    if (!enemy) return nullptr;
    const char* zone = zoomed ? EnemyAircraft::kHeadZone : EnemyAircraft::kBodyZone;
    if (Transform* aim = enemy->transform().find(zone)) return &aim->gameObject();
    return &enemy->gameObject();
}

bool PlayerGun::Fire() {
    GamePlayManager* flow = GamePlayManager::Instance.get();
    if (!flow || flow->currentGameState != GameState::Playing) return false;
    // The shooting screen shows from the first combat stretch on: no shots before it.
    if (!shootingScreen || !shootingScreen->isActiveAndEnabled()) return false;
    if (!bullet || !isActiveAndEnabled()) return false;
    if (shootingScreen->bulletCount <= 0) return false;  // reloading

    // The checks that return false all come before this line, so a refused tap is not counted as a
    // shot.
    flow->NumberOfShotsFired += 1;
    shootingScreen->playerShot();

    const Transform& from = muzzle ? muzzle->transform() : transform();
    const Vec3 start = from.position();
    GameObject& shot = engine().instantiate(bullet, start, from.rotation(), transform().parent());
    auto* flight = shot.getComponent<PlayerBullet>();
    if (!flight) return true;
    flight->heading = from.forward();
    if (FireRateReward* target = nearestTarget(start)) {
        if (auto* arc = shot.getComponent<Projectile>()) {
            // With homing on, `PlayerBullet` would also set the position on each fixed step and
            // work against the arc.
            flight->homing = false;
            arc->Dump(target->gameObject(), 0, muzzle ? *muzzle : gameObject());
        }
    } else if (GameObject* aim = aimTarget()) {
        flight->target = Ref<GameObject>(*aim);
        // The zone name is stored only when a zone was found. `retarget` looks it up as a child of
        // other enemies, which would not work with an enemy's own name; left empty, the missile
        // does not retarget.
        if (aim->getComponent<EnemyAircraft>() == nullptr) flight->zone = aim->name();
    }
    return true;
}

}  // namespace bc
