#pragma once
// Rewards go into the one stored balance. A multiplied reward on top of a large balance could
// leave the range of the stored int, and wrapping would turn the richest player into a debtor;
// the sum is held at the end of the range instead.

#include <cstdint>
#include <limits>

#include "data/controller.h"

namespace bc {

constexpr int saturatedCash(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline void payIntoBalance(Controller& profile, int64_t amount) {
    profile.SetCash(saturatedCash(static_cast<int64_t>(profile.Cash()) + amount));
}

}  // namespace bc
