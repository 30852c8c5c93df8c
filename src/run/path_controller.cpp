/*
 * Unparents the transform on each enable; true keeps its world placement.
 */
#include "run/path_controller.h"

#include "platform/engine/transform.h"

namespace bc {

void PathController::OnEnable() {
    transform().detach(true);
}

}  // namespace bc
