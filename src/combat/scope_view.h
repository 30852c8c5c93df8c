#pragma once
// The scope: a camera of its own, switched on while the zoom is in, that looks from the rider's
// muzzle at the enemy the next shot will go for, so the far-off aircraft can be seen. The follow
// camera (and its shaker) are left alone; this one simply draws over it while it is on.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class PlayerGun;

class ScopeView : public Component {
public:
    Ref<PlayerGun> gun;

protected:
    void LateUpdate() override;
};

}  // namespace bc
