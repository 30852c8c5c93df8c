/*
 * Wakes a combat stretch once, when the rider enters its zone or StartStretch is called directly:
 * the screen, enemies and targets come up at once, and the bombs follow on timers.
 */
#include "combat/combat_stretch.h"

#include "combat/input_ui_handler.h"
#include "combat/move_forward.h"
#include "data/reference_manager.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "run/player_controller.h"

namespace bc {

void CombatStretch::OnTriggerEnter(Collider& other) {
    const auto& registry = ReferenceManager::instance;
    if (!registry || !registry->playerController) return;
    if (&other.gameObject() != &registry->playerController->gameObject()) return;
    StartStretch();
}

void CombatStretch::StartStretch() {
    if (started_) return;
    started_ = true;
    if (auto* screen = engine().findObjectOfType<InputUIHandler>(true)) {
        screen->gameObject().setActive(true);
    }
    for (const Ref<MoveForward>& enemy : enemies) {
        if (!enemy) continue;
        enemy->gameObject().setActive(true);
        enemy->EnemyFollowStart = true;
    }
    for (const Ref<GameObject>& target : targets) {
        if (target) target->setActive(true);
    }
    // Every delay counts from the start of the stretch, not from the bomb before: delays of 1 and
    // 3 drop bombs after 1 s and 3 s. The number gives each timer its own name.
    for (size_t i = 0; i < bombs.size(); ++i) {
        Ref<GameObject> bomb = bombs[i].bomb;
        invoke(str("DropBomb", i + 1), bombs[i].delay, [bomb] {
            if (bomb) bomb->setActive(true);
        });
    }
}

}  // namespace bc
