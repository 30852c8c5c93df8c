/*
 * Compares the distance to the nearest meeting point with last frame's to decide whether the sign
 * shows. LateUpdate measures, asks warns, stores the new distance and then pulses the visible
 * sign. A stored distance of -1 means there is no earlier measurement.
 */
#include "run/hazard_warning_mark.h"

#include <cmath>
#include <limits>

#include "platform/engine/engine.h"

namespace bc {

namespace {

// Closer than this per frame counts as approaching: a mover that stands still (a train before
// its starter, a pedestrian after a crash) gets no warning.
constexpr float kApproachEpsilon = 1e-4f;

}  // namespace

// With a limit of 30, going from 20.5 to 20 warns, while staying at 20 does not. The negated test
// also rejects a NaN.
bool HazardWarningMark::warns(float before, float distance, float warnWithin) {
    if (!(before >= 0) || !std::isfinite(distance)) return false;
    return distance <= warnWithin && distance < before - kApproachEpsilon;
}

void HazardWarningMark::OnEnable() {
    lastDistance_ = -1;
    show(false);
}

void HazardWarningMark::OnDisable() {
    show(false);
}

// Height is ignored. The result is infinity without meeting points, and 0 once the body reaches
// one.
float HazardWarningMark::nearestDistance() const {
    const Vec3 at = transform().position();
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vec3& p : meetingPoints) {
        const float dx = at.x - p.x, dz = at.z - p.z;
        nearest = std::min(nearest, std::max(0.0f, std::sqrt(dx * dx + dz * dz) - bodyHalfLength));
    }
    return nearest;
}

void HazardWarningMark::LateUpdate() {
    const float distance = nearestDistance();
    const bool on = warns(lastDistance_, distance, warnWithin);
    lastDistance_ = std::isfinite(distance) ? distance : -1;
    show(on);
    if (!on || !mark) return;
    const float beat = std::sin(engine().time().time() * pulsePerSecond * 2 * kPi);
    mark->transform().setLocalScale(markScale_ * (1.0f + 0.2f * beat));
}

void HazardWarningMark::show(bool on) {
    GameObject* sign = mark.get();
    if (!sign) return;
    // The authored scale is taken once, before any pulse changes it; the pulse then swings between
    // 0.8 and 1.2 times that scale.
    if (!scaleTaken_) {
        markScale_ = sign->transform().localScale();
        scaleTaken_ = true;
    }
    if (sign->activeSelf() != on) sign->setActive(on);
}

}  // namespace bc
