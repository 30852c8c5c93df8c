#pragma once
// A small keyframed clip: what one animator state plays. It moves, turns and scales the
// animator's own object, drives named float values, and calls component operations at set
// times (animation events), which is how scene animations reach game code.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/keyframe_curve.h"

namespace bc {

class Animator;
struct AnimationEvent;

// Called with the animator that plays the clip, so a clip shared by many objects can reach the
// components of whichever object it runs on without holding on to any of them.
using AnimationEventAction = std::function<void(Animator&, const AnimationEvent&)>;

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    // Resolved by name to the handlers registered on the animator (Animator::addEventHandler).
    std::string function{};
    // When set, called instead of looking the name up.
    AnimationEventAction action{};
    // The one argument a bound operation may take.
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter{};
};

struct NamedCurve {
    std::string name{};
    AnimationCurve curve{};
};

// A named part of the animated object's model (a descendant found by its object name) moved by
// the clip, so one state can wave an arm or nod a head without a component on the part.
struct PartMotion {
    std::string part{};
    std::optional<Vec3Curve> localPosition{};
    std::optional<Vec3Curve> localEulerAngles{};  // degrees
    std::optional<Vec3Curve> localScale{};
};

// std::fmod(seconds, period), bit for bit, for the price of a division: a looping clip asks
// for it every frame, and the library's version divides bit by bit.
double loopRemainder(double seconds, float period);
// The same, trying `passes` and one more whole periods first (a loop played on frame by frame
// is still in the pass it was in, or in the next), with no division; it is left holding the
// whole passes found. Any value gives the same answer: a remainder found there is fmod's.
double loopRemainder(double seconds, float period, double& passes);

struct AnimationClip {
    std::string name{};
    float duration = 0;  // seconds
    bool loop = false;
    // Local placement of the animator's object; a missing curve leaves it as it is.
    std::optional<Vec3Curve> localPosition{};
    std::optional<Vec3Curve> localEulerAngles{};  // degrees
    std::optional<Vec3Curve> localScale{};
    // Parts below the animator's object; a part the model lacks is skipped, said once.
    std::vector<PartMotion> parts{};
    // Named float values, read back with Animator::animatedValue.
    std::vector<NamedCurve> values{};
    std::vector<AnimationEvent> events{};

    AnimationClip& addEvent(float time, std::string function);
    AnimationClip& addEvent(float time, AnimationEventAction action);
    AnimationClip& addValue(std::string valueName, AnimationCurve curve);

    // Seconds into the clip for a time spent in the state: wrapped when looping, otherwise
    // held at the end.
    float clipTime(double stateSeconds) const;
    // The same, with loopRemainder's `passes` kept by the player.
    float clipTime(double stateSeconds, double& passes) const;

    // Empty when the clip can be played; otherwise what is wrong with it, in words.
    std::string validate() const;
};

}  // namespace bc
