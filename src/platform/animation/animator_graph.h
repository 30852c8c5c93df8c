#pragma once
// A controller with every name resolved to an index. An animator builds one whenever it takes a
// controller, so validation happens once and a frame never looks anything up by string.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"

namespace bc {

struct AnimatorGraph {
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        bool canTransitionToSelf;
    };

    // The controller as given, except that each clip's events are ordered by time.
    AnimatorController controller;
    std::vector<int> parameterIds;  // parallel to controller.parameters
    std::vector<Transition> fromAnyState;
    std::vector<std::vector<Transition>> fromState;  // parallel to controller.states
    int defaultState = -1;                           // -1 when the controller has no states

    // Null and a message when the controller cannot run.
    static std::shared_ptr<const AnimatorGraph> build(AnimatorController controller,
                                                      std::string& problem);

    int findParameter(int id) const;
    int findState(std::string_view name) const;
};

}  // namespace bc
