#pragma once
// Carries its object along a SplinePath: the bike on its route, a car or a pedestrian on
// theirs. The object is placed on the path at the follower's distance and turned to face along
// the path (Y up) every time the follower moves.
//
// Two ways to drive it, chosen by `isAiScript`:
//   set   - it advances itself every frame after movement (LateUpdate) by followSpeed × the
//           frame's game time; traffic runs like this;
//   clear - it moves only when its owner calls advance(), which the rider does once per
//           physics step.
// A disabled follower does not move at all, neither by itself nor when asked: disabling is how
// the game stops a follower dead.
//
// An open path ends: the follower stops exactly at the end, reachedEnd() turns true and onEnd
// runs once. With `loop` set it wraps to the start instead and onEnd runs at every wrap.

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/paths/spline_path.h"

namespace bc {

class SplineFollower : public Component {
public:
    float followSpeed = 0;  // world units per second along the path; negative runs backwards
    bool isAiScript = false;
    bool loop = false;
    // Where the follower starts on a newly assigned path (clamped to the path). It is read
    // when a path is assigned: set it first, or call restart() after changing it.
    float startDistance = 0;
    std::function<void()> onEnd;

    // Assigning the path it already follows changes nothing (a re-activated rider keeps its
    // place); another path puts the follower at startDistance on it and places the object.
    void setPath(Ref<SplinePath> path);
    SplinePath* path() const { return path_.get(); }
    bool hasPath() const { return static_cast<bool>(path_); }

    // Moves by followSpeed × the current step's duration: the fixed step inside FixedUpdate,
    // the frame's game time elsewhere.
    void advance();
    // Moves by followSpeed × step seconds.
    void advance(float step);

    float distance() const { return distance_; }
    // Puts the follower at a distance on its path (clamped, or wrapped when looping) and
    // places the object there.
    void setDistance(float distance);
    void restart() { setDistance(startDistance); }
    // 0 at the start of the path, 1 at its end.
    float progress() const;
    bool reachedEnd() const { return reachedEnd_; }

protected:
    void LateUpdate() override;

private:
    void place();
    void arrive();

    Ref<SplinePath> path_;
    ArcLengthSpline::Cursor cursor_;  // where the last placement was found on the path
    float distance_ = 0;
    bool reachedEnd_ = false;
    bool warnedBadStep_ = false;
};

}  // namespace bc
