/*
 * Expands a single 64-bit seed into four state words and maps the resulting integer stream onto
 * ranges; a range draw takes at most one number from next(), so the order of calls decides what a
 * seed reproduces.
 */
#include "platform/engine/random.h"

namespace bc {

static uint64_t splitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

static uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

void Random::setSeed(uint64_t seed) {
    for (auto& s : state_) s = splitMix(seed);
}

uint64_t Random::next() {  // xoshiro256**
    uint64_t result = rotl(state_[1] * 5, 7) * 9;
    uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range returns before next() and so leaves the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits before subtracting: the span from -2000000000 to 2000000000 does not fit
    // in an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(next() % span));
}

float Random::range(float minInclusive, float maxInclusive) {
    // 24 random bits spread over [0, 1] with both ends reachable.
    double unit = static_cast<double>(next() >> 40) / static_cast<double>((1u << 24) - 1);
    if (unit > 1.0) unit = 1.0;
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

}  // namespace bc
