#pragma once
// Rewards go into the one stored balance. A multiplied reward on top of a large balance could
// leave the range of the stored int, and wrapping would turn the richest player into a debtor;
// the sum is held at the end of the range instead.

#include <cstdint>

#include "data/controller.h"
#include "data/saturating.h"

namespace bc {

constexpr int saturatedCash(int64_t value) {
    return ClampToInt(value);
}

// Held within the balance's stored range, so a balance at its ceiling stays there.
inline void payIntoBalance(Controller& profile, int64_t amount) {
    profile.AddToStored(stored::kCash, amount);
}

}  // namespace bc
