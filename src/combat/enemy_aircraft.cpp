/*
 * Counts one hit for the aircraft, puts the downed one in the same place and reports the kill to
 * the spawner.
 */
#include "combat/enemy_aircraft.h"

#include "level/game_play_manager.h"
#include "run/spawner.h"

namespace bc {

void EnemyAircraft::ShotDown(bool headshot) {
    // A second missile must not count the same aircraft twice.
    if (down_) return;
    down_ = true;
    if (GamePlayManager* flow = GamePlayManager::Instance.get()) {
        flow->NumberOfShotsHit += 1;
        if (headshot) flow->NumberOfHeadShotsHit += 1;
    }
    if (downedAircraft) {
        engine().instantiate(downedAircraft, transform().position(), transform().rotation(),
                             transform().parent());
    }
    if (Spawner::Instance) Spawner::Instance->Killcounter();
}

}  // namespace bc
