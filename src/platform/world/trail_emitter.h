#pragma once
// A fading ribbon behind a moving object (the bike's speed trail). Nothing is drawn here: the
// emitter records where its object has been while emitting, and a front end draws a strip
// through those points, `startWidth` wide at the object and `endWidth` wide at the oldest
// point. Points live `time` seconds of game time.

#include <cstddef>
#include <deque>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace bc {

class TrailEmitter : public Component {
public:
    bool emitting = true;
    float time = 0.5f;  // seconds a point stays; not positive keeps none
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    // A new point is recorded once the object is this far from the last one.
    float minVertexDistance = 0.1f;

    // Beyond this many points the oldest go first, whatever `time` says.
    static constexpr size_t kMostPoints = 4096;

    struct Point {
        Vec3 position;
        double bornAt;  // game time
    };
    // Oldest first.
    const std::deque<Point>& points() const { return points_; }
    // 0 for a point just made, 1 for one about to fade out.
    float ageFraction(const Point& point) const;
    float widthAt(const Point& point) const;
    void clear() { points_.clear(); }

protected:
    void LateUpdate() override;

private:
    std::deque<Point> points_;
};

}  // namespace bc
