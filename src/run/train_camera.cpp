#include "run/train_camera.h"

#include "platform/engine/engine.h"

namespace bc {

Vec3 TrainCamera::aimPoint() const {
    const Transform& t = target->transform();
    return t.position() + t.right() * offset.x + t.up() * offset.y + t.forward() * offset.z;
}

void TrainCamera::LateUpdate() {
    if (!target) return;
    const Vec3 toAim = aimPoint() - transform().position();
    // Standing on the aim point gives no direction to look along; keep the current view.
    if (toAim.sqrLength() < 1e-10f) return;
    const Quat wanted = Quat::lookRotation(toAim, Vec3::up());
    const float share = clamp01(engine().time().deltaTime() * speed);
    transform().setRotation(slerp(transform().rotation(), wanted, share));
}

}  // namespace bc
