/*
 * `Dump` records a fixed start point and a rate of progress; `FixedUpdate` then raises `progress`
 * from 0 to 1 and places the object that far between the start and the target's current position.
 * Nothing moves until `Dump` has set a target.
 */
#include "combat/projectile.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace bc {

void Projectile::Dump(GameObject& pos, int _direction, const GameObject& startPos) {
    position = Ref<GameObject>();
    progress = 0;
    direction = _direction;
    position = Ref<GameObject>(pos);
    startPosition = startPos.transform().position();
    distance = bc::distance(startPosition, pos.transform().position());
    // A target at the start point: the flight is over at once rather than dividing by zero.
    stepSize = distance > 0 ? kUnitsPerSecond / distance : 1e6f;
}

void Projectile::FixedUpdate() {
    if (!position) return;
    const float step = engine().time().fixedDeltaTime();
    // A distance of 50 gives a `stepSize` of 0.2, so the flight takes 5 s; the cap at 1 stops it
    // at the target.
    progress = std::min(progress + step * stepSize, 1.0f);
    parabola = -3 * (progress - 0.5f) * (progress - 0.5f);
    const Vec3 target = position->transform().position();
    nextPos = lerp(startPosition, target, clamp01(progress));
    transform().lookAt(target);
    nextPos.x += parabola * 5 * static_cast<float>(direction);
    transform().setPosition(nextPos);
}

}  // namespace bc
