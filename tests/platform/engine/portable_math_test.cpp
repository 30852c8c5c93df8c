// The portable sine, cosine, arc functions and powers: close to the C library's everywhere the
// game uses them, right at the special values, and the same bits on every build.

#include "platform/engine/portable_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace bc {
namespace {

// How many floats lie between a and b.
int64_t ulpsApart(float a, float b) {
    auto ordered = [](float f) {
        int32_t i = 0;
        std::memcpy(&i, &f, sizeof i);
        return i < 0 ? int64_t{INT32_MIN} - i : int64_t{i};
    };
    return std::llabs(ordered(a) - ordered(b));
}

struct Unary {
    const char* name;
    float (*portable)(float);
    double (*reference)(double);
    float from, to;
};

TEST(PortableMath, StaysWithinAFewUlpsOfTheCLibrary) {
    const Unary functions[] = {
        {"sin", portable::sin, [](double x) { return std::sin(x); }, -100.0f, 100.0f},
        {"cos", portable::cos, [](double x) { return std::cos(x); }, -100.0f, 100.0f},
        {"asin", portable::asin, [](double x) { return std::asin(x); }, -1.0f, 1.0f},
        {"acos", portable::acos, [](double x) { return std::acos(x); }, -1.0f, 1.0f},
    };
    for (const Unary& f : functions) {
        SCOPED_TRACE(f.name);
        for (int i = 0; i <= 20000; ++i) {
            const float x = f.from + (f.to - f.from) * static_cast<float>(i) / 20000.0f;
            const float expected = static_cast<float>(f.reference(x));
            const float got = f.portable(x);
            // Near a zero of the function, ulps are tiny: there an absolute error counts.
            if (std::fabs(expected) < 1e-5f)
                EXPECT_NEAR(got, expected, 1e-7f) << "x = " << x;
            else
                EXPECT_LE(ulpsApart(got, expected), 2)
                    << "x = " << x << ": " << got << " vs " << expected;
        }
    }
    for (int i = 0; i <= 200; ++i) {
        for (int j = 0; j <= 200; ++j) {
            const float y = -5.0f + 0.05f * static_cast<float>(i);
            const float x = -5.0f + 0.05f * static_cast<float>(j);
            const float expected = static_cast<float>(std::atan2(double{y}, double{x}));
            EXPECT_LE(ulpsApart(portable::atan2(y, x), expected), 2) << y << ", " << x;
        }
    }
    for (int i = 0; i <= 400; ++i) {
        const float base = 0.0025f * static_cast<float>(i);
        for (float exponent : {0.5f, 1.5f, 2.0f, 3.7f, -2.0f, -9.5f, 10.0f}) {
            const float expected = static_cast<float>(std::pow(double{base}, double{exponent}));
            EXPECT_LE(ulpsApart(portable::pow(base, exponent), expected), 2)
                << base << " ^ " << exponent;
        }
    }
}

TEST(PortableMath, SpecialValuesFollowTheCLibrary) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(portable::sin(0.0f), 0.0f);
    EXPECT_TRUE(std::signbit(portable::sin(-0.0f)));
    EXPECT_EQ(portable::cos(0.0f), 1.0f);
    EXPECT_TRUE(std::isnan(portable::sin(inf)));
    EXPECT_TRUE(std::isnan(portable::cos(nan)));
    EXPECT_TRUE(std::isnan(portable::asin(1.5f)));
    EXPECT_TRUE(std::isnan(portable::acos(-1.0001f)));
    EXPECT_FLOAT_EQ(portable::acos(-1.0f), 3.14159265f);
    EXPECT_EQ(portable::atan2(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(portable::atan2(0.0f, -0.0f), 3.14159265f);
    EXPECT_FLOAT_EQ(portable::atan2(-1.0f, 0.0f), -1.57079633f);
    EXPECT_FLOAT_EQ(portable::atan2(inf, inf), 0.785398163f);
    EXPECT_EQ(portable::pow(0.0f, 2.0f), 0.0f);
    EXPECT_EQ(portable::pow(0.0f, -1.0f), inf);
    EXPECT_EQ(portable::pow(5.0f, 0.0f), 1.0f);
    EXPECT_EQ(portable::pow(-2.0f, 3.0f), -8.0f);
    EXPECT_EQ(portable::pow(-2.0f, 2.0f), 4.0f);
    EXPECT_TRUE(std::isnan(portable::pow(-2.0f, 0.5f)));
    EXPECT_EQ(portable::pow(2.0f, 10.0f), 1024.0f);
    EXPECT_EQ(portable::pow(2.0f, -200.0f), 0.0f);
    EXPECT_EQ(portable::pow(2.0f, 200.0f), inf);
}

// On the x axis the angle is 0 or pi carrying the sign of the zero, as in the C library: the
// arc sine of a zero and the Euler angles of a turn about one axis depend on it.
TEST(PortableMath, OnTheXAxisTheAngleKeepsTheSignOfTheZero) {
    const float inf = std::numeric_limits<float>::infinity();
    auto bits = [](float f) {
        uint32_t b = 0;
        std::memcpy(&b, &f, sizeof b);
        return b;
    };
    for (float y : {0.0f, -0.0f}) {
        for (float x : {1e-45f, 1e-20f, 0.5f, 1.0f, 3e38f, inf, -1e-45f, -1.0f, -3e38f, -inf}) {
            const float expected = static_cast<float>(std::atan2(double{y}, double{x}));
            EXPECT_EQ(bits(portable::atan2(y, x)), bits(expected)) << y << ", " << x;
        }
        EXPECT_EQ(bits(portable::asin(y)), bits(y));
    }
    EXPECT_TRUE(std::isnan(portable::atan2(std::numeric_limits<float>::quiet_NaN(), 0.0f)));
}

// One reduction for both must give what the two calls give, over the whole turn, far out
// (where the quarter no longer fits an integer) and at the special values.
TEST(PortableMath, SineAndCosineTogetherAreTheTwoCalls) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> angles{
        0.0f,  -0.0f,  inf,    -inf,   std::numeric_limits<float>::quiet_NaN(), 1e20f, -1e20f,
        3e38f, -3e38f, 1e-30f, -1e-30f};
    for (int i = -5000; i <= 5000; ++i) angles.push_back(static_cast<float>(i) * 0.0137f);
    for (int e = 0; e < 128; e += 3) angles.push_back(-std::ldexp(1.3f, e));
    auto bits = [](float f) {
        uint32_t b = 0;
        std::memcpy(&b, &f, sizeof b);
        return b;
    };
    for (float x : angles) {
        const portable::SinCos both = portable::sinCos(x);
        EXPECT_EQ(bits(both.sin), bits(portable::sin(x))) << "sin " << x;
        EXPECT_EQ(bits(both.cos), bits(portable::cos(x))) << "cos " << x;
    }
}

// The bits of many results folded into one number, as the g++ build computes them: a clang++
// or browser build that rounds anywhere differently ends up elsewhere.
TEST(PortableMath, GivesTheSameBitsOnEveryBuild) {
    uint64_t hash = 14695981039346656037ull;
    auto add = [&](float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (int i = 0; i < 4096; ++i) {
        const float t = static_cast<float>(i) / 4096.0f;
        add(portable::sin(t * 40.0f - 20.0f));
        add(portable::cos(t * 40.0f - 20.0f));
        add(portable::asin(t * 2.0f - 1.0f));
        add(portable::acos(t * 2.0f - 1.0f));
        add(portable::atan2(t - 0.3f, 0.6f - t));
        add(portable::pow(t * 3.0f, 10.0f * t - 5.0f));
    }
    EXPECT_EQ(hash, 0xcabc5e4ba2d20318u) << std::hex << hash;
}

}  // namespace
}  // namespace bc
