/*
 * Hides the customer's parcels on each activation, skipping empty entries in the list.
 */
#include "run/check_points.h"

namespace bc {

void CheckPoints::OnEnable() {
    for (const Ref<GameObject>& box : itemBoxes) {
        if (box) box->setActive(false);
    }
}

}  // namespace bc
