/*
 * Empties a handed-over list of piles into a drop-off point and then lets the level end.
 * CashUnload() takes the list and starts unload(), which fixes one flight time for the run,
 * launches piles from the back of cashPiles and finally calls complete(). The unloading_ flag
 * spans that run: it turns a second hand-over into an addition and tells OnDisable() that work was
 * cut short.
 */
#include "level/player_cash_collector.h"

#include <utility>

#include "data/reference_manager.h"
#include "level/cash_later_hooks.h"
#include "level/stored_level_index.h"
#include "platform/engine/engine.h"
#include "run/spawner.h"

namespace bc {
namespace {

constexpr const char* kWho = "PlayerCashCollector";

}  // namespace

float PlayerCashCollector::flightTime(int pileCount, int levelIndex) {
    // With 6 piles, level index 8 gives 1.0 s and index 9 gives 0.3 s; with 5 piles both give 0.6
    // s.
    if (pileCount < kManyPiles) return kFewFlight;
    return levelIndex % 4 == 0 ? kSlowManyFlight : kFastManyFlight;
}

void PlayerCashCollector::CashUnload(std::vector<Ref<GameObject>>& piles) {
    if (unloading_) {
        // The route passes the finish once; a second hand-over joins the piles still to fly
        // rather than starting a second completion.
        log().warn(
            str(kWho, ": an unloading is already running; ", piles.size(), " more piles join it"));
        // Piles leave from the back, so inserting at the front makes the newcomers wait for those
        // already listed. They keep the flight time chosen when the run began.
        cashPiles.insert(cashPiles.begin(), piles.begin(), piles.end());
        piles.clear();
        return;
    }
    cashPiles = std::move(piles);
    piles.clear();
    if (!gameObject().activeInHierarchy()) {
        log().warn(str(kWho, ": inactive; the piles are not unloaded"));
        return;
    }
    // Set before the start, because with an empty list unload() reaches its end without waiting
    // and clears the flag; setting it afterwards would leave it stuck at true.
    unloading_ = true;
    startCoroutine(unload());
}

void PlayerCashCollector::OnDisable() {
    if (!unloading_) return;
    // Lets a later CashUnload() start a new run, whose list replaces the piles left here.
    unloading_ = false;
    log().warn(str(kWho, ": deactivated while unloading; ", cashPiles.size(),
                   " piles are left and the level is not completed"));
}

GameObject* PlayerCashCollector::pulsingObject() {
    Transform* parent = targetPosition ? targetPosition->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

void PlayerCashCollector::launch(GameObject& pile, float seconds) {
    pile.transform().detach(true);
    Ref<GameObject> flying(pile);
    Ref<GameObject> pulsing(pulsingObject());
    if (!targetPosition) {
        if (!warnedNoTarget_) {
            warnedNoTarget_ = true;
            log().warn(str(kWho, ": no drop-off point; the piles vanish where they are"));
        }
        pile.setActive(false);
        playCoinCollected(engine());
        return;
    }
    Engine& e = engine();
    e.tweens()
        .move(pile.transform(), targetPosition->transform().position(), seconds)
        .setEase(Ease::Linear)
        .onComplete([&e, flying, pulsing] {
            if (pulsing) e.tweens().scale(pulsing->transform(), 1.0f, kSettleTime);
            if (flying) flying->setActive(false);
            playCoinCollected(e);
        });
    // An absolute scale, so launches in quick succession stay at 1.1 instead of compounding to
    // 1.21.
    if (pulsing) pulsing->transform().setLocalScale(Vec3::one() * kPulseScale);
}

Routine PlayerCashCollector::unload() {
    const int levelIndex = storedLevelIndex(log(), kWho);
    const float seconds = flightTime(static_cast<int>(cashPiles.size()), levelIndex);
    while (!cashPiles.empty()) {
        if (GameObject* pile = cashPiles.back().get()) launch(*pile, seconds);
        cashPiles.pop_back();
        // Counted after the removal: from 6 piles, the first launch leaves 5 and waits one frame,
        // the next four wait 0.01 s plus a frame, and the last waits 0.01 s only.
        if (static_cast<int>(cashPiles.size()) <= kTailPiles) {
            co_await WaitForSeconds{kTailGap};
            if (!cashPiles.empty()) co_await NextFrame{};
        } else {
            co_await NextFrame{};
        }
    }
    complete(levelIndex);
    cashPiles.clear();
    unloading_ = false;
}

void PlayerCashCollector::complete(int levelIndex) {
    Engine& e = engine();
    if (levelIndex == kRatingLevelIndex) {
        e.tweens()
            .delayedCall(kCompletionDelay,
                         [&e] {
                             const auto& registry = ReferenceManager::instance;
                             if (registry && registry->rateUsPanel) {
                                 registry->rateUsPanel->setActive(true);
                             } else {
                                 e.log().warn(str(kWho,
                                                  ": no rating panel registered; the level "
                                                  "is completed without it"));
                                 if (Spawner::Instance) Spawner::Instance->IsAllDead = true;
                             }
                         })
            .link(*this);
        return;
    }
    e.tweens()
        .delayedCall(kCompletionDelay,
                     [&e] {
                         if (Spawner::Instance) {
                             Spawner::Instance->IsAllDead = true;
                         } else {
                             e.log().warn(str(kWho,
                                              ": no level-end judge; the level is not "
                                              "marked complete"));
                         }
                     })
        .link(*this);
}

}  // namespace bc
