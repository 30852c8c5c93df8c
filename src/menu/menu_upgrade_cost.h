#pragma once
// The price of the next step of a main-menu upgrade: ten per current level plus forty, so 90 at
// the default level 5. Worked out in 64 bits and held within int, so that a huge stored level
// cannot wrap round into a negative price that would pay the player for buying.

#include <cstdint>

#include "data/saturating.h"

namespace bc {

constexpr int MenuUpgradeCost(int level) {
    return ClampToInt(static_cast<int64_t>(level) * 10 + 40);
}

}  // namespace bc
