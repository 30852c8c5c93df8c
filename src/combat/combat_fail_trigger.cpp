/*
 * Fails the level when the rider enters the zone with enemies still left. The work is split in
 * two: OnTriggerEnter checks the situation, stops the bike and shows the hurt flash, then fail
 * runs after the delay and checks again, since the level may have ended or the last enemy fallen
 * in between.
 */
#include "combat/combat_fail_trigger.h"

#include "combat/input_ui_handler.h"
#include "combat/player_controllers.h"
#include "data/global_constant.h"
#include "data/reference_manager.h"
#include "level/game_play_manager.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "run/player_controller.h"
#include "run/spawner.h"

namespace bc {

void CombatFailTrigger::OnTriggerEnter(Collider& other) {
    const auto& registry = ReferenceManager::instance;
    if (fired_ || !registry || !registry->playerController) return;
    PlayerController& rider = *registry->playerController;
    if (&other.gameObject() != &rider.gameObject()) return;
    const GamePlayManager* flow = GamePlayManager::Instance.get();
    if (!flow || flow->currentGameState != GameState::Playing || GlobalConstant::IsGameOver) return;
    if (!Spawner::Instance || Spawner::Instance->IsAllDead) return;
    // Set only after every check has passed, so an entry that was turned away, such as another
    // object's or one outside play, leaves the trigger ready for a later one.
    fired_ = true;
    log().info(str("CombatFailTrigger: ", Spawner::Instance->KilEnemy,
                   " enemies down, not all of them; the rider is shot down"));
    if (auto* screen = engine().findObjectOfType<InputUIHandler>())
        screen->PlayerHurtImageIsActive();
    rider.startMoving = false;
    // The hurt flash shows on the gameplay screen before the fail panel takes its place.
    Ref<PlayerController> shotDown(rider);
    // Holding a Ref lets fail notice a rider that was destroyed during the wait.
    invoke("ShotDown", kFailDelay, [this, shotDown] { fail(shotDown); });
}

void CombatFailTrigger::fail(const Ref<PlayerController>& rider) {
    const GamePlayManager* flow = GamePlayManager::Instance.get();
    if (!flow || flow->currentGameState != GameState::Playing || GlobalConstant::IsGameOver) return;
    if (!Spawner::Instance || Spawner::Instance->IsAllDead) return;  // the last kill came in time
    if (auto* gear = rider ? rider->getComponent<PlayerControllers>() : nullptr) {
        gear->LevelFailOnClick();
    } else {
        log().warn("CombatFailTrigger: the rider has no PlayerControllers; failing directly");
        if (GamePlayManager::Instance) GamePlayManager::Instance->Die();
    }
}

}  // namespace bc
