#pragma once
// A downed aircraft: it dives ever faster, runs forward along negative depth and pitches its
// nose down until it meets the ground ("Ground"), where it explodes, drops its fire trail and is
// removed 1.3 s of real time later.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {

class DestroyObj : public Component {
public:
    static constexpr float kSinkPerFrame = 10;
    static constexpr float kMaxPitch = 60;
    static constexpr float kRemoveAfter = 1.3f;  // real seconds

    float smoothTime = 0.3f;
    float zSpeed = 20;
    float rotationSpeed = 4;
    Ref<GameObject> Explosion;
    Ref<GameObject> FireTrailoff;
    bool isStopforward = false;
    bool IsExplosionHeli = false;  // not read

    bool crashed() const { return isCollision; }
    float pitch() const { return pitch_; }

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void crash();

    bool isCollision = false;
    float yPos = 0, zPos = 0;
    float pitch_ = 0;
    Vec3 velocity;
    std::string Ground_tag = "Ground";
};

}  // namespace bc
