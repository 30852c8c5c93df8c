#pragma once
// Arc flight toward a target: the flight lasts the start-to-target distance divided by 10
// seconds, follows the target while it moves, and bends sideways by `direction` (0 flies
// straight; 1 and -1 bend to opposite sides).

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {

class Projectile : public Component {
public:
    static constexpr float kUnitsPerSecond = 10.0f;

    Ref<GameObject> position;  // the target
    Vec3 startPosition;
    Vec3 nextPos;
    float stepSize = 0;
    float distance = 0;
    float progress = 0;
    float parabola = 0;
    int direction = 0;

    void Dump(GameObject& pos, int _direction, const GameObject& startPos);

protected:
    void FixedUpdate() override;
};

}  // namespace bc
