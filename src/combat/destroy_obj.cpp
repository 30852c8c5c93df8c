#include "combat/destroy_obj.h"

#include "platform/engine/engine.h"
#include "platform/physics/collision.h"
#include "platform/world/smooth_damp.h"

namespace bc {

void DestroyObj::Start() {
    isCollision = false;
    yPos = transform().position().y;
    zPos = transform().position().z;
    pitch_ = 0;
    transform().setLocalEulerAngles({0, 180, 0});
}

void DestroyObj::Update() {
    if (isCollision || isStopforward) return;
    const float dt = engine().time().deltaTime();
    Vec3 here = transform().position();
    const Vec3 target{here.x, yPos, here.z};
    yPos -= kSinkPerFrame;
    zPos = here.z - kSinkPerFrame;
    here = smoothDamp(here, target, velocity, smoothTime, kNoSpeedLimit, dt);
    transform().setPosition(here);
    here = lerp(here, Vec3{here.x, here.y, zPos}, clamp01(zSpeed * dt));
    transform().setPosition(here);
    // The pitch is kept here: Euler angles read back from a rotation with a yaw of 180 may come
    // in another but equal form, which would hide how far the nose is down.
    if (pitch_ <= kMaxPitch) {
        pitch_ += rotationSpeed * dt;
        transform().setLocalEulerAngles({pitch_, 180, 0});
    }
}

void DestroyObj::OnCollisionEnter(const Collision& collision) {
    if (collision.gameObject && collision.gameObject->compareTag(Ground_tag)) crash();
}

void DestroyObj::OnTriggerEnter(Collider& other) {
    // The shipped wreck and the crash ground are triggers: see the level's combat builder.
    if (other.tag() == Ground_tag) crash();
}

void DestroyObj::crash() {
    if (isCollision) return;
    isStopforward = true;
    isCollision = true;
    if (Explosion) Explosion->setActive(true);
    if (FireTrailoff) FireTrailoff->setActive(false);
    Ref<GameObject> self(gameObject());
    engine()
        .tweens()
        .delayedCall(kRemoveAfter,
                     [self] {
                         if (self) self->engine().destroy(*self);
                     })
        .link(*this);
}

}  // namespace bc
