/*
 * Logs whatever collider enters the zone, then fires the hit trigger on the train's animator if
 * one is set.
 */
#include "run/train_enabler.h"

#include "platform/engine/log.h"
#include "platform/physics/collider.h"

namespace bc {

void TrainEnabler::OnTriggerEnter(Collider& other) {
    log().info(other.name());
    if (!train) {
        log().warn(str("TrainEnabler ", name(), ": no train to start"));
        return;
    }
    train->setTrigger(Hit);
}

}  // namespace bc
