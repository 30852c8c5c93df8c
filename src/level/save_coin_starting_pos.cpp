/*
 * Ties a coin's sound and saved position to its active state: enabling records the local position,
 * disabling chimes and vibrates.
 */
#include "level/save_coin_starting_pos.h"

#include "level/cash_later_hooks.h"
#include "platform/engine/game_object.h"
#include "run/later_hooks.h"

namespace bc {

void SaveCoinStartingPos::OnEnable() {
    StaringPos = transform().localPosition();
}

void SaveCoinStartingPos::OnDisable() {
    playCoinCollected(engine());
    vibrate(engine(), kArrivalPulse);
}

}  // namespace bc
