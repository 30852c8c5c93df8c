/*
 * Awake keeps the object alive across scene loads before it queues calls that capture this. Each
 * path ends in SetHandler, which runs four times: at once, then after 1, 2 and 3 seconds.
 */
#include "services/use_of_pref_listner.h"

#include "platform/engine/engine.h"
#include "services/pref_listner.h"

namespace bc {

void UseOfPrefListner::Awake() {
    engine().dontDestroyOnLoad(gameObject());
    PrefListner::StartListening(engine());
    SetHandler();
    invoke("SetWaitTimer", 1.0f, [this] { SetWaitTimer(); });
    invoke("SetHandler", 2.0f, [this] { SetHandler(); });
    invoke("SetHandler", 3.0f, [this] { SetHandler(); });
}

void UseOfPrefListner::SetWaitTimer() {
    PrefListner::UpdateWaitTime(engine(), kWaitTimeMilliseconds);
    SetHandler();
}

void UseOfPrefListner::SetHandler() {
    PrefListner::SetHandler(engine());
}

}  // namespace bc
