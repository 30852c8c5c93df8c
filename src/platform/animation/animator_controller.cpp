/*
 * Assembles a state machine as plain data: factories shape single transitions, and the add calls
 * append to the controller's lists and return it, so calls can be chained. Names are not checked
 * as they are added, so a transition may mention a state or parameter that is added later. They
 * are matched up when AnimatorGraph::build runs, which validate uses as a trial run.
 */
#include "platform/animation/animator_controller.h"

#include "platform/animation/animator_graph.h"

namespace bc {

const char* animatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "?";
}

// An empty `from` makes it start from any state. With no exit time set, the trigger is the only
// thing it waits for.
AnimatorTransition AnimatorTransition::onTrigger(std::string from, std::string to,
                                                 std::string trigger) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions.push_back({std::move(trigger), AnimatorConditionMode::If, 0});
    return t;
}

AnimatorTransition AnimatorTransition::onBool(std::string from, std::string to,
                                              std::string parameter, bool value) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    // A condition carries no bool operand, so the wanted value is expressed by the mode: waiting
    // for false becomes IfNot.
    t.conditions.push_back({std::move(parameter),
                            value ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, 0});
    return t;
}

// Leaves the conditions empty; the exit time alone is what lets build accept the transition. An
// exitTime of 0.5 means half-way through the source state's clip.
AnimatorTransition AnimatorTransition::atExit(std::string from, std::string to, float exitTime) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.exitTime = exitTime;
    return t;
}

// The position in `parameters` matters: resolved conditions refer to a parameter by that index.
AnimatorController& AnimatorController::addFloat(std::string parameter, float value) {
    AnimatorParameter p;
    p.name = std::move(parameter);
    p.type = AnimatorParameterType::Float;
    p.defaultFloat = value;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::addInt(std::string parameter, int value) {
    AnimatorParameter p;
    p.name = std::move(parameter);
    p.type = AnimatorParameterType::Int;
    p.defaultInt = value;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::addBool(std::string parameter, bool value) {
    AnimatorParameter p;
    p.name = std::move(parameter);
    p.type = AnimatorParameterType::Bool;
    p.defaultBool = value;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::addTrigger(std::string parameter) {
    AnimatorParameter p;
    p.name = std::move(parameter);
    p.type = AnimatorParameterType::Trigger;
    parameters.push_back(std::move(p));
    return *this;
}

// While defaultState is empty, the first state added is the one the machine starts in.
AnimatorController& AnimatorController::addState(std::string state, AnimationClip clip,
                                                 float speed) {
    states.push_back({std::move(state), std::move(clip), speed});
    return *this;
}

// Order counts: build keeps it among transitions that share a source.
AnimatorController& AnimatorController::addTransition(AnimatorTransition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

// build receives a copy, so its sorting and moving leave this controller untouched. The graph it
// returns is dropped and only the problem text is kept.
std::string AnimatorController::validate() const {
    std::string problem;
    AnimatorGraph::build(*this, problem);
    return problem;
}

}  // namespace bc
