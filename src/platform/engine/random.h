#pragma once
// Seeded random source. Its own generator and range mapping, so that a seed plays the same
// game with every compiler and standard library (the web build uses a different one).

#include <cstdint>

namespace bc {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed);

    uint64_t next();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    float value() { return range(0.0f, 1.0f); }

private:
    uint64_t state_[4]{};
};

}  // namespace bc
