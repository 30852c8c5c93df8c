#pragma once
// The unloading at the end of a delivery route: the piles the rider carries fly one by one,
// the top pile first, into the drop-off point, whose parent pulses at every launch and settles
// at every arrival. When the last pile has gone the level is marked complete for the win step
// 1.5 s of real time later; on level index 1 the rating panel opens instead and completes the
// level when it closes.
//
// Piles leave one per frame, and 0.01 s apart near the end, so a long stack streams into the
// target instead of landing as one lump.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bc {

class PlayerCashCollector : public Component {
public:
    static constexpr int kManyPiles = 6;            // from this many piles the fast flights apply
    static constexpr float kSlowManyFlight = 1.0f;  // many piles, level index a multiple of 4
    static constexpr float kFastManyFlight = 0.3f;  // many piles, other level indices
    static constexpr float kFewFlight = 0.6f;       // 5 piles or fewer
    static constexpr int kTailPiles = 4;            // the last piles leave 0.01 s apart
    static constexpr float kTailGap = 0.01f;        // game time
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kSettleTime = 0.02f;
    static constexpr float kCompletionDelay = 1.5f;  // real time
    static constexpr int kRatingLevelIndex = 1;

    Ref<GameObject> targetPosition;  // the drop-off point; its parent pulses

    // The piles still to fly; the last entry leaves next.
    std::vector<Ref<GameObject>> cashPiles;

    // Starts the unloading of `piles`. The piles move into this collector's own list at once
    // (the caller's list reads empty afterwards), so the unloading never depends on the
    // caller's list staying alive.
    void CashUnload(std::vector<Ref<GameObject>>& piles);

    // Seconds each pile flies, by the number of piles to unload and the level index.
    static float flightTime(int pileCount, int levelIndex);

    // Whether an unloading is running.
    bool unloading() const { return unloading_; }

protected:
    // Deactivating the collector stops its unloading; the piles not yet launched stay listed.
    void OnDisable() override;

private:
    Routine unload();
    void launch(GameObject& pile, float seconds);
    void complete(int levelIndex);
    GameObject* pulsingObject();

    bool unloading_ = false;
    bool warnedNoTarget_ = false;
};

}  // namespace bc
