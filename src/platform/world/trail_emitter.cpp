/*
 * Records a trail of timed points in LateUpdate and turns a point's age into a width between
 * startWidth and endWidth. All of it measures age against the same exact game clock.
 */
#include "platform/world/trail_emitter.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

namespace bc {

namespace {

// NaN, infinite, zero and negative times become 0, which callers read as "keep no points".
double lifetime(float time) {
    return std::isfinite(time) && time > 0 ? time : 0.0;
}

}  // namespace

float TrailEmitter::ageFraction(const Point& point) const {
    const double life = lifetime(time);
    // Avoids dividing by zero. Otherwise, with a time of 0.5, a point born 0.2 seconds ago gives
    // 0.4.
    if (life <= 0) return 1;
    return clamp01(static_cast<float>((engine().time().timeExact() - point.bornAt) / life));
}

float TrailEmitter::widthAt(const Point& point) const {
    return lerp(startWidth, endWidth, ageFraction(point));
}

void TrailEmitter::LateUpdate() {
    const double now = engine().time().timeExact();
    // Expiry runs before the emitting test, so a trail that has stopped emitting still fades out.
    // With a lifetime of 0 the loop empties the queue.
    const double life = lifetime(time);
    while (!points_.empty() && now - points_.front().bornAt >= life) points_.pop_front();
    if (!emitting || life <= 0) return;

    const Vec3 here = transform().position();
    // A spacing of 0 never rejects a point, since no distance is below it.
    const float spacing = std::isfinite(minVertexDistance) ? minVertexDistance : 0.0f;
    if (!points_.empty() && distance(here, points_.back().position) < spacing) return;
    points_.push_back({here, now});
    while (points_.size() > kMostPoints) points_.pop_front();
}

}  // namespace bc
