#include "platform/world/perlin_noise.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/engine/math.h"

namespace bc {

namespace {

constexpr int kPeriod = 256;

// Our own lattice shuffle: a fixed-seed Fisher-Yates over 0..255, doubled so a corner's hash
// never needs a wrap. Built at compile time, so the noise is identical everywhere.
constexpr std::array<uint8_t, 2 * kPeriod> makePermutation() {
    std::array<uint8_t, 2 * kPeriod> table{};
    for (int i = 0; i < kPeriod; ++i) table[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    uint32_t state = 0x2545F491u;
    for (int i = kPeriod - 1; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
        const uint8_t swapped = table[static_cast<size_t>(i)];
        table[static_cast<size_t>(i)] = table[static_cast<size_t>(j)];
        table[static_cast<size_t>(j)] = swapped;
    }
    for (int i = 0; i < kPeriod; ++i) {
        table[static_cast<size_t>(kPeriod + i)] = table[static_cast<size_t>(i)];
    }
    return table;
}

constexpr std::array<uint8_t, 2 * kPeriod> kPermutation = makePermutation();

// Eight unit gradients, 45 degrees apart: with unit gradients the noise peaks at sqrt(2)/2.
constexpr float kDiagonal = 0.70710678f;
constexpr float kGradients[8][2] = {
    {1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
    {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
constexpr float kPeak = 0.70710678f;

float gradient(int hash, float dx, float dy) {
    const float* g = kGradients[hash & 7];
    return g[0] * dx + g[1] * dy;
}

// Quintic ease: smooth in value, slope and curvature at the lattice lines.
float fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Folds a coordinate into one period before it becomes an integer, so no input, however
// large, can overflow the conversion.
float wrap(float v) {
    float w = v - kPeriod * std::floor(v / kPeriod);
    if (!(w >= 0.0f && w < static_cast<float>(kPeriod))) w = 0;
    return w;
}

int hashAt(int xi, int yi) {
    return kPermutation[static_cast<size_t>(kPermutation[static_cast<size_t>(xi)] + yi)];
}

}  // namespace

float perlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    x = wrap(x);
    y = wrap(y);
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = static_cast<int>(fx) & (kPeriod - 1);
    const int yi = static_cast<int>(fy) & (kPeriod - 1);
    const float dx = x - fx, dy = y - fy;
    const float u = fade(dx), v = fade(dy);
    const float bottom =
        lerp(gradient(hashAt(xi, yi), dx, dy), gradient(hashAt(xi + 1, yi), dx - 1, dy), u);
    const float top = lerp(gradient(hashAt(xi, yi + 1), dx, dy - 1),
                           gradient(hashAt(xi + 1, yi + 1), dx - 1, dy - 1), u);
    return clamp01(0.5f + 0.5f * lerp(bottom, top, v) / kPeak);
}

}  // namespace bc
