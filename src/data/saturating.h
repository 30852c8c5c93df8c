#pragma once
// Sums of stored counters are worked out in 64 bits and held within the bounds the caller
// gives (int by default): a damaged or edited counter near the end of the range must neither
// wrap round nor be undefined behaviour.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bc {

constexpr int ClampToInt(int64_t value, int min = std::numeric_limits<int>::min(),
                         int max = std::numeric_limits<int>::max()) {
    return static_cast<int>(std::clamp<int64_t>(value, min, max));
}

// `value + step` held within int.
constexpr int SaturatingAdd(int value, int64_t step) {
    return ClampToInt(static_cast<int64_t>(value) + step);
}

}  // namespace bc
