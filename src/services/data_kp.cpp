/*
 * Turns an ad type into a coin amount and adds that to the stored counter after a real-time wait.
 * The amount is fixed when the ad is reported, while the balance is read only after the wait.
 */
#include "services/data_kp.h"

#include <climits>

#include "data/controller.h"
#include "data/prefs_manager.h"
#include "menu/menu_upgrade_cost.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace bc {

void Data_KP::Start() {
    engine().dontDestroyOnLoad(gameObject());
    if (!keepFirst(instance, *this)) engine().destroy(*this);
}

int Data_KP::CoinsFor(int Type) {
    switch (Type) {
        case 0:
            return 1000;
        case 1:
            return 100;
        default:
            return 0;
    }
}

void Data_KP::RewardedAdWatched(int Type) {
    AdType = Type;
    const int amount = CoinsFor(Type);
    // Type 1 starts a credit of 100; type 7 is worth 0, so no routine starts, though AdType still
    // records the 7.
    if (amount > 0) startCoroutine(credit(amount));
}

Routine Data_KP::credit(int amount) {
    co_await WaitForSecondsRealtime{kCreditDelay};
    if (!Controller::Instance) {
        log().error("Data_KP: no profile; the coins for the watched ad are not credited");
        co_return;
    }
    const int coins =
        Controller::Instance->ReadStoredInRange(PrefsManager::kCoinsKey, 0, 0, INT_MAX);
    PrefsManager::SetCoinsValue(engine(), SaturatingAdd(coins, amount));
}

}  // namespace bc
