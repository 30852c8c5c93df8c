/*
 * Takes the physics body off a piece of debris when its timer ends, provided IsShoot is set by
 * then.
 */
#include "combat/bomb_fragment.h"

#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"

namespace bc {

void BombFragment::Start() {
    invoke("DELIT", Time, [this] { DELIT(); });
}

void BombFragment::DELIT() {
    if (!IsShoot) return;
    if (auto* body = getComponent<Rigidbody>()) engine().destroy(*body);
}

}  // namespace bc
