/*
 * Each activation hands the engine a delayed destroy, so no per-frame timer is kept.
 */
#include "run/destroy_me.h"

#include "platform/engine/engine.h"

namespace bc {

void DestroyMe::OnEnable() {
    engine().destroy(gameObject(), kLifetime);
}

}  // namespace bc
