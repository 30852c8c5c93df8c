#pragma once
// progression.json: how many won levels each outfit step takes, which shop items the three
// steps give, and the hat the rider wears at each step.
//
// The progression panel reads its tables at "step modulo table length", and steps run 1 to 4
// (4 once every outfit is given). With four entries, entry s is step s and entry 0 is step 4.

#include <string>
#include <vector>

namespace bc::content {

struct Progression {
    std::vector<int> lvlRequireForProgression;  // at least 1 each
    int santa = 0;                              // shop item of step 1
    int skeleton = 0;                           // step 2
    int clown = 0;                              // step 3
    std::vector<std::string> hats;              // hat i is worn at step i + 1
};

}  // namespace bc::content
