#pragma once
// A warning sign over a hazard (a car, a pedestrian, an animal, a train) while it heads for the
// rider's road: shown while the mover draws nearer to a point where it crosses the route and
// is within `warnWithin` of it, pulsing so the eye catches it; hidden while the mover stands,
// moves away or is far off. The sign is `mark`, an object under the mover.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {

class HazardWarningMark : public Component {
public:
    Ref<GameObject> mark;
    std::vector<Vec3> meetingPoints;  // where the mover's path crosses the route (world)
    float warnWithin = 30;            // ground distance from a meeting point
    // A long mover (a train) is measured from its nearer end: this much in front of its middle.
    float bodyHalfLength = 0;
    float pulsePerSecond = 2.5f;

    // Whether a mover now `distance` from its nearest meeting point, `before` a frame ago,
    // is approaching closely enough to be warned of.
    static bool warns(float before, float distance, float warnWithin);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float nearestDistance() const;
    void show(bool on);

    float lastDistance_ = -1;
    Vec3 markScale_ = Vec3::one();
    bool scaleTaken_ = false;
};

}  // namespace bc
