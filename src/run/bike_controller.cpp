/*
 * Turns both wheels by one fixed step per call while moving, skipping unassigned wheels.
 */
#include "run/bike_controller.h"

namespace bc {

void BikeController::TireMovement(bool isMoving, float /*tireSpeed*/) {
    if (!isMoving) return;
    for (const Ref<GameObject>& tire : {frontTire, backTire}) {
        if (tire) tire->transform().rotate({kDegreesPerStep, 0, 0});
    }
}

}  // namespace bc
