#pragma once
// A floating target beside the road: it bobs, flinches at each of the player's bullets after a
// short cool-down, and goes after the sixth hit. It starts afresh each time it is activated.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {

class FireRateReward : public Component {
public:
    static constexpr int kHitsToClear = 5;  // the hit after this many removes it
    static constexpr float kCoolDown = 0.5f;

    Ref<GameObject> particleOnHit;
    int hitTimes = 0;
    int PlayerBulletLayer = -1;
    float time = 0;
    bool allowhit = false;
    Vec3 position;  // not read

protected:
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace bc
