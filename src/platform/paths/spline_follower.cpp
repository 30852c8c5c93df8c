/*
 * Turns a distance along a path into the object's position and rotation. Jumps and steps both
 * settle the distance and the end flag first, then place the object from them. The end callback
 * runs after that, so it sees the finished move. Jumps never run it.
 */
#include "platform/paths/spline_follower.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"

namespace bc {

void SplineFollower::setPath(Ref<SplinePath> path) {
    if (path.get() == path_.get()) return;
    path_ = path;
    distance_ = 0;
    reachedEnd_ = false;
    if (!path_) return;
    // Caught here because setDistance would refuse the value and leave the object unplaced on the
    // new path.
    if (!std::isfinite(startDistance)) {
        log().warn(str("follower '", name(), "': start distance is not a number; starting at 0"));
        setDistance(0);
        return;
    }
    setDistance(startDistance);
}

void SplineFollower::setDistance(float distance) {
    if (!std::isfinite(distance)) {
        log().warn(str("follower '", name(), "': distance ", distance,
                       " is not a number; the follower stays where it is"));
        return;
    }
    if (!path_ || !path_->usable()) {
        distance_ = 0;
        reachedEnd_ = false;
        return;
    }
    const float length = path_->length();
    if (loop) {
        // fmod keeps the sign: on a length of 10, -13 gives -3, then 7.
        distance = std::fmod(distance, length);
        if (distance < 0) distance += length;
        reachedEnd_ = false;
    } else {
        distance = clamp(distance, 0.0f, length);
        // A jump to the end sets the flag, so later forward steps return early without running
        // onEnd.
        reachedEnd_ = distance >= length;
    }
    distance_ = distance;
    place();
}

void SplineFollower::advance() {
    advance(engine().time().deltaTime());
}

void SplineFollower::advance(float step) {
    if (!enabled() || !path_) return;
    const SplinePath& path = *path_;
    if (!path.usable()) return;
    const float delta = followSpeed * step;
    if (!std::isfinite(delta)) {
        // Said once per run of bad steps: a speed gone wrong would otherwise fill the log at
        // the frame rate.
        if (!warnedBadStep_) {
            warnedBadStep_ = true;
            log().warn(str("follower '", name(), "': step of ", followSpeed, " x ", step,
                           " is not a number; the follower stays where it is"));
        }
        return;
    }
    warnedBadStep_ = false;
    if (delta == 0) return;

    const float length = path.length();
    if (loop) {
        float d = distance_ + delta;
        // Tested before fmod hides it: 9 + 3 on a length of 10 is 12, then 2. A step of several
        // lengths still counts as one wrap.
        const bool wrapped = d >= length || d < 0;
        d = std::fmod(d, length);
        if (d < 0) d += length;
        distance_ = d;
        reachedEnd_ = false;
        place();
        if (wrapped) arrive();
        return;
    }
    // Backward steps still pass; they clear the flag, so reaching the end again runs onEnd again.
    if (delta > 0 && reachedEnd_) return;
    const float d = clamp(distance_ + delta, 0.0f, length);
    // Needs the old flag, which is overwritten below.
    const bool arrived = d >= length && !reachedEnd_;
    distance_ = d;
    reachedEnd_ = d >= length;
    place();
    // Last, since the callback may replace the path that the local reference points to.
    if (arrived) arrive();
}

float SplineFollower::progress() const {
    if (!path_ || !path_->usable()) return 0;
    return clamp01(distance_ / path_->length());
}

void SplineFollower::LateUpdate() {
    if (isAiScript) advance(engine().time().deltaTime());
}

void SplineFollower::place() {
    const CurvePoint at = path_->pointAt(distance_, cursor_);
    transform().setPosition(at.position);
    transform().setRotation(Quat::lookRotation(at.tangent, Vec3::up()));
}

void SplineFollower::arrive() {
    if (!onEnd) return;
    // A copy: the callback may well replace onEnd (or the path) while it runs.
    auto callback = onEnd;
    callback();
}

}  // namespace bc
