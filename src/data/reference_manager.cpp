/*
 * Each activation replaces the shared instance and sets the application's frame-rate target.
 */
#include "data/reference_manager.h"

#include "platform/engine/engine.h"

namespace bc {

void ReferenceManager::OnEnable() {
    instance = Ref<ReferenceManager>(this);
    engine().application().setTargetFrameRate(kTargetFrameRate);
}

}  // namespace bc
