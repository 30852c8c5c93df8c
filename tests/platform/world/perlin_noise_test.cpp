// Gradient noise: bounded, repeatable, smooth, and safe for any input.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/world/perlin_noise.h"

namespace bc::test {
namespace {

TEST(PerlinNoise, StaysInRangeAndUsesIt) {
    float lowest = 1, highest = 0;
    double sum = 0;
    int count = 0;
    for (float x = -40; x < 40; x += 0.37f) {
        for (float y = -40; y < 40; y += 0.41f) {
            const float n = perlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
            sum += n;
            ++count;
        }
    }
    EXPECT_LT(lowest, 0.15f);  // a flattened or biased noise would not reach out this far
    EXPECT_GT(highest, 0.85f);
    EXPECT_NEAR(sum / count, 0.5, 0.03);
}

TEST(PerlinNoise, SameInputSameValue) {
    for (float x : {0.1f, 3.7f, -12.25f, 100.5f}) {
        for (float y : {0.3f, 25.0f * 1.37f, -8.8f}) {
            EXPECT_EQ(perlinNoise(x, y), perlinNoise(x, y));
        }
    }
}

TEST(PerlinNoise, WholeNumberRowsAreDistinctChannels) {
    // Camera shake reads one row per axis (first coordinate 0, 1, 2, ...): rows that copied
    // each other would shake two axes in lockstep.
    for (int a = 0; a < 6; ++a) {
        for (int b = a + 1; b < 6; ++b) {
            float difference = 0;
            for (float t = 0.1f; t < 20; t += 0.37f) {
                difference = std::max(difference, std::fabs(perlinNoise(a, t) - perlinNoise(b, t)));
            }
            EXPECT_GT(difference, 0.1f) << a << " and " << b;
        }
    }
}

TEST(PerlinNoise, IsHalfOnTheLatticeAndSmoothBetween) {
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) EXPECT_FLOAT_EQ(perlinNoise(x, y), 0.5f);
    }
    float worst = 0;
    for (float t = 0; t < 20; t += 0.001f) {
        worst = std::max(worst, std::fabs(perlinNoise(2, t + 0.001f) - perlinNoise(2, t)));
    }
    EXPECT_LT(worst, 0.005f);
}

TEST(PerlinNoise, RepeatsEvery256AndSurvivesAnyInput) {
    EXPECT_NEAR(perlinNoise(1.3f, 2.6f), perlinNoise(1.3f + 256, 2.6f - 256), 1e-3);
    for (float x : {1e9f, -1e9f, 3e38f, -3e38f, 1e-30f}) {
        const float n = perlinNoise(x, x * 0.5f);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
    }
    EXPECT_EQ(perlinNoise(NAN, 1), 0.5f);
    EXPECT_EQ(perlinNoise(1, INFINITY), 0.5f);
}

}  // namespace
}  // namespace bc::test
