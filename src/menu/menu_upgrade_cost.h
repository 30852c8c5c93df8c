#pragma once
// The price of the next step of a main-menu upgrade: ten per current level plus forty, so 90 at
// the default level 5. Worked out in 64 bits and held within int, so that a huge stored level
// cannot wrap round into a negative price that would pay the player for buying.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bc {

constexpr int MenuUpgradeCost(int level) {
    const int64_t cost = static_cast<int64_t>(level) * 10 + 40;
    return static_cast<int>(std::clamp<int64_t>(cost, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// `value + step` held within int.
constexpr int SaturatingAdd(int value, int64_t step) {
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(value) + step,
                                                std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace bc
