#pragma once
// The state machine an animator runs, as a plain value: its parameters with their defaults,
// its states (each playing one clip) and the transitions between them. Content builds one per
// kind of rig; an animator takes a copy, so swapping controllers is an assignment.

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace bc {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

const char* animatorParameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        // a bool is true, or a trigger is set
    IfNot,     // a bool is false
    Greater,   // a float or int is above the threshold
    Less,      // a float or int is below the threshold
    Equals,    // an int equals the threshold
    NotEqual,  // an int differs from the threshold
};

struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from{};  // empty: from any state
    std::string to{};
    std::vector<AnimatorCondition> conditions{};  // all must hold
    // Normalized time of the source state the transition waits for (1 = the clip's end).
    std::optional<float> exitTime{};
    // Only for transitions from any state: whether it may re-enter the state already playing.
    // Off by default, so a bool that stays true does not restart the state every frame.
    bool canTransitionToSelf = false;

    static AnimatorTransition onTrigger(std::string from, std::string to, std::string trigger);
    static AnimatorTransition onBool(std::string from, std::string to, std::string parameter,
                                     bool value);
    static AnimatorTransition atExit(std::string from, std::string to, float exitTime = 1);
};

struct AnimatorState {
    std::string name{};
    AnimationClip clip{};  // an empty clip makes a state that only waits
    float speed = 1;
};

struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorState> states{};
    std::vector<AnimatorTransition> transitions{};
    std::string defaultState{};  // empty: the first state

    AnimatorController& addFloat(std::string parameter, float value = 0);
    AnimatorController& addInt(std::string parameter, int value = 0);
    AnimatorController& addBool(std::string parameter, bool value = false);
    AnimatorController& addTrigger(std::string parameter);
    AnimatorController& addState(std::string state, AnimationClip clip = {}, float speed = 1);
    AnimatorController& addTransition(AnimatorTransition transition);

    // Empty when an animator can run it; otherwise the first problem found, in words.
    std::string validate() const;
};

}  // namespace bc
