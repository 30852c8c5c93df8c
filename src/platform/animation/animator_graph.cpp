/*
 * Turns a controller described by names into a graph that works by index, or refuses it with the
 * first problem found in words. Parameters are checked first, then states, then transitions,
 * because transitions are resolved against the other two. Resolved transitions hold state and
 * parameter indexes and are split into one list for any state and one list per source state. The
 * lookups return -1 when nothing matches, since 0 is a valid index.
 */
#include "platform/animation/animator_graph.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/parameter_hash.h"
#include "platform/engine/log.h"

namespace bc {
namespace {

// Tells whether a mode makes sense for a parameter type. IfNot is refused for triggers, and the
// equality modes accept ints only, so a float can be tested with Greater or Less but not with
// Equals.
bool conditionFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    using M = AnimatorConditionMode;
    using T = AnimatorParameterType;
    switch (mode) {
        case M::If:
            return type == T::Bool || type == T::Trigger;
        case M::IfNot:
            return type == T::Bool;
        case M::Greater:
        case M::Less:
            return type == T::Float || type == T::Int;
        case M::Equals:
        case M::NotEqual:
            return type == T::Int;
    }
    return false;
}

const char* modeName(AnimatorConditionMode mode) {
    using M = AnimatorConditionMode;
    switch (mode) {
        case M::If:
            return "If";
        case M::IfNot:
            return "IfNot";
        case M::Greater:
            return "Greater";
        case M::Less:
            return "Less";
        case M::Equals:
            return "Equals";
        case M::NotEqual:
            return "NotEqual";
    }
    return "?";
}

// Names are already known to be unique when conditions are resolved, so the first match is the
// only one.
int findByName(const std::vector<AnimatorParameter>& parameters, std::string_view name) {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// Takes the controller by value because it reorders events and then moves the whole into the
// graph. On failure it returns null with `problem` filled in, and the half-built graph is
// released.
std::shared_ptr<const AnimatorGraph> AnimatorGraph::build(AnimatorController controller,
                                                          std::string& problem) {
    auto graph = std::make_shared<AnimatorGraph>();
    // Built before the controller is moved away, because the transition messages further down
    // still need its name.
    const std::string label = str("controller '", controller.name, "'");

    for (size_t i = 0; i < controller.parameters.size(); ++i) {
        const auto& p = controller.parameters[i];
        if (p.name.empty()) {
            problem = str(label, ": a parameter has no name");
            return nullptr;
        }
        // Refuses infinities as well as NaN. Ints and bools have no such values, so only floats
        // are tested.
        if (p.type == AnimatorParameterType::Float && !std::isfinite(p.defaultFloat)) {
            problem = str(label, ": parameter '", p.name, "' has a default that is not a number");
            return nullptr;
        }
        const int id = parameterHash(p.name);
        // parameterIds has exactly i entries here, one for each earlier parameter, so j indexes
        // both lists.
        for (size_t j = 0; j < i; ++j) {
            // Tested before the ids, because equal names also hash to equal ids and would
            // otherwise be reported as a clash between two different names.
            if (controller.parameters[j].name == p.name) {
                problem = str(label, ": parameter '", p.name, "' is declared twice");
                return nullptr;
            }
            // findParameter returns the first match, so the second of two parameters sharing an id
            // could never be reached by it.
            if (graph->parameterIds[j] == id) {
                problem = str(label, ": parameters '", controller.parameters[j].name, "' and '",
                              p.name, "' have the same id; rename one");
                return nullptr;
            }
        }
        graph->parameterIds.push_back(id);
    }

    for (size_t i = 0; i < controller.states.size(); ++i) {
        auto& s = controller.states[i];
        if (s.name.empty()) {
            problem = str(label, ": a state has no name");
            return nullptr;
        }
        for (size_t j = 0; j < i; ++j) {
            if (controller.states[j].name == s.name) {
                problem = str(label, ": state '", s.name, "' is declared twice");
                return nullptr;
            }
        }
        // A speed of 0 is accepted; negative, infinite and NaN speeds are not.
        if (!std::isfinite(s.speed) || s.speed < 0) {
            problem =
                str(label, ": state '", s.name, "' has speed ", s.speed, "; it must be 0 or more");
            return nullptr;
        }
        if (std::string clipProblem = s.clip.validate(); !clipProblem.empty()) {
            problem = str(label, ", state '", s.name, "': ", clipProblem);
            return nullptr;
        }
        // Puts events in time order whatever order they were written in. The sort is stable, so
        // events at the same time keep their written order: A at 0.5, B at 0.2, C at 0.5 become B,
        // A, C.
        std::stable_sort(
            s.clip.events.begin(), s.clip.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // Must come before any findState call, which searches the graph's own controller. From here on
    // `controller` is moved from, so the code below reads `c`.
    graph->controller = std::move(controller);
    AnimatorController& c = graph->controller;
    // One list per state, so a state index can be used directly; a state nothing leaves keeps an
    // empty list.
    graph->fromState.resize(c.states.size());

    // A controller without states passes, provided it names no default state and has no
    // transitions, since both need a state to be found.
    if (!c.states.empty()) graph->defaultState = 0;
    if (!c.defaultState.empty()) {
        graph->defaultState = graph->findState(c.defaultState);
        if (graph->defaultState < 0) {
            problem = str(label, ": the default state '", c.defaultState, "' does not exist");
            return nullptr;
        }
    }

    for (const auto& t : c.transitions) {
        const std::string which = str(label, ": the transition '",
                                      t.from.empty() ? "any state" : t.from, "' -> '", t.to, "'");
        Transition resolved{graph->findState(t.to), {}, t.exitTime, t.canTransitionToSelf};
        if (resolved.to < 0) {
            problem = str(which, " leads to a state that does not exist");
            return nullptr;
        }
        // Here -1 can mean either any state or a name that was not found. The check below rejects
        // the second case, so afterwards a negative `from` means any state only.
        const int from = t.from.empty() ? -1 : graph->findState(t.from);
        if (!t.from.empty() && from < 0) {
            problem = str(which, " starts from a state that does not exist");
            return nullptr;
        }
        // Values above 1 are allowed: 2.5 waits until half-way through the third pass of a looping
        // clip.
        if (t.exitTime && (!std::isfinite(*t.exitTime) || *t.exitTime < 0)) {
            problem = str(which, " has exit time ", *t.exitTime, "; it must be 0 or more");
            return nullptr;
        }
        // An exit time of 0 still counts as one, because the test is whether it is set, not its
        // value.
        if (t.conditions.empty() && !t.exitTime) {
            problem = str(which,
                          " has neither a condition nor an exit time, so it would fire"
                          " every frame");
            return nullptr;
        }
        for (const auto& cond : t.conditions) {
            const int p = findByName(c.parameters, cond.parameter);
            if (p < 0) {
                problem =
                    str(which, " tests parameter '", cond.parameter, "', which is not declared");
                return nullptr;
            }
            const auto type = c.parameters[static_cast<size_t>(p)].type;
            if (!conditionFits(cond.mode, type)) {
                problem = str(which, " tests ", animatorParameterTypeName(type), " '",
                              cond.parameter, "' with ", modeName(cond.mode));
                return nullptr;
            }
            // Applies to every mode, including If and IfNot, which have no use for a threshold.
            if (!std::isfinite(cond.threshold)) {
                problem = str(which, " compares '", cond.parameter,
                              "' with a threshold that is"
                              " not a number");
                return nullptr;
            }
            resolved.conditions.push_back({p, cond.mode, cond.threshold});
        }
        // Appending keeps the controller's order within each list, and that order decides which
        // transition is tried first.
        if (from < 0) {
            graph->fromAnyState.push_back(std::move(resolved));
        } else {
            graph->fromState[static_cast<size_t>(from)].push_back(std::move(resolved));
        }
    }
    // Clears text left in the caller's string by an earlier failure; validate relies on empty
    // meaning success.
    problem.clear();
    return graph;
}

// The result indexes controller.parameters as well, since both lists were filled in step.
int AnimatorGraph::findParameter(int id) const {
    for (size_t i = 0; i < parameterIds.size(); ++i) {
        if (parameterIds[i] == id) return static_cast<int>(i);
    }
    return -1;
}

// An empty name finds nothing in a built graph, because unnamed states are refused.
int AnimatorGraph::findState(std::string_view name) const {
    for (size_t i = 0; i < controller.states.size(); ++i) {
        if (controller.states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace bc
