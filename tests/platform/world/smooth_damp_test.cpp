// Critically damped smoothing: it gets there, it never goes past, and it respects its limit.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/world/smooth_damp.h"

namespace bc::test {
namespace {

// Steps smoothDamp many times with a fixed time step and checks each step as well as the final
// place. The parameterised chase covers single numbers from several starts, speeds and step sizes;
// the later tests cover the pace, the vector form, its speed limit and bad input. In all of them
// the caller keeps the velocity and passes it back in, so value and velocity together are the
// state of the motion.
struct ChaseCase {
    const char* name;
    float from, to, smoothTime, maxSpeed, step, startVelocity;
};

class SmoothDampChase : public ::testing::TestWithParam<ChaseCase> {};

TEST_P(SmoothDampChase, ConvergesWithoutOvershoot) {
    const ChaseCase& c = GetParam();
    // The velocity is read and updated by each call, so it has to live outside the loop; starting
    // it afresh every step would lose the motion built up so far.
    float value = c.from, velocity = c.startVelocity;
    // The sign lets one bound serve both ways. Going from 5 to -5, a value of -4 gives (-4 + 5) *
    // -1 = -1, not there yet; -6 would give +1, which is past the target.
    const float direction = c.to > c.from ? 1.0f : -1.0f;
    float previous = value;
    // Twenty smooth times plus 1000 steps: about 1360 for 0.3 s at 60 steps a second. The fixed
    // part keeps the loop going when the smooth time is 0.
    const int steps = static_cast<int>(std::ceil(20 * c.smoothTime / c.step)) + 1000;
    for (int i = 0; i < steps; ++i) {
        value = smoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, c.step);
        EXPECT_LE((value - c.to) * direction, 1e-5f) << c.name << " passed the target at " << i;
        if (c.startVelocity == 0) {  // from rest it only ever closes in
            EXPECT_GE((value - previous) * direction, -1e-6f) << c.name << " turned back at " << i;
        }
        // With a limit of 20 and steps of 0.02 s, one step may cover 0.4 units, plus a little for
        // rounding.
        if (std::isfinite(c.maxSpeed)) {
            EXPECT_LE(std::fabs(value - previous), c.maxSpeed * c.step * 1.001f + 1e-5f) << c.name;
        }
        previous = value;
    }
    EXPECT_NEAR(value, c.to, 1e-3f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmoothDampChase,
    ::testing::Values(ChaseCase{"up", 0, 10, 0.3f, kNoSpeedLimit, 1 / 60.0f, 0},
                      ChaseCase{"down", 5, -5, 0.3f, kNoSpeedLimit, 1 / 60.0f, 0},
                      ChaseCase{"big_steps", 0, 10, 0.1f, kNoSpeedLimit, 0.5f, 0},
                      ChaseCase{"tiny_smooth_time", 0, 1, 0.0f, kNoSpeedLimit, 0.02f, 0},
                      ChaseCase{"speed_limited", 0, 100, 0.5f, 20, 0.02f, 0},
                      ChaseCase{"moving_away_first", 0, 10, 0.3f, kNoSpeedLimit, 0.02f, -30},
                      ChaseCase{"arriving_fast", 0, 10, 0.3f, kNoSpeedLimit, 0.02f, 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SmoothDamp, TakesRoughlyItsSmoothTime) {
    // About 60 % of the way after one smooth time, nearly there after four.
    float value = 0, velocity = 0;
    // 25 steps of 0.02 s make 0.5 s, one smooth time; the 75 below bring the total to 2 s, which
    // is four.
    for (int i = 0; i < 25; ++i) value = smoothDamp(value, 1, velocity, 0.5f, kNoSpeedLimit, 0.02f);
    EXPECT_GT(value, 0.5f);
    EXPECT_LT(value, 0.8f);
    for (int i = 0; i < 75; ++i) value = smoothDamp(value, 1, velocity, 0.5f, kNoSpeedLimit, 0.02f);
    EXPECT_GT(value, 0.98f);
}

TEST(SmoothDamp, VectorsConvergeAlongTheLineWithoutOvershoot) {
    const Vec3 start{0, 10, 0}, target{3, -2, 8};
    // The dot product of value - target with this unit vector is negative before the target, zero
    // level with it and positive beyond it.
    const Vec3 way = (target - start).normalized();
    Vec3 value = start, velocity;
    for (int i = 0; i < 400; ++i) {
        value = smoothDamp(value, target, velocity, 0.3f, kNoSpeedLimit, 1 / 60.0f);
        EXPECT_LE(dot(value - target, way), 1e-4f) << i;
        // From rest it heads straight at the target, never off to the side.
        const Vec3 offLine = (value - start) - way * dot(value - start, way);
        EXPECT_LT(offLine.length(), 1e-3f) << i;
    }
    EXPECT_LT(distance(value, target), 1e-3f);

    // Arriving with a lot of speed it lands on the target instead of flying past.
    value = start;
    // At 60 steps a second this speed covers 5 units a step, and the target is under 15 away, so
    // three steps without braking would fly past it.
    velocity = way * 300;
    for (int i = 0; i < 100; ++i) {
        value = smoothDamp(value, target, velocity, 0.3f, kNoSpeedLimit, 1 / 60.0f);
        EXPECT_LE(dot(value - target, way), 1e-4f) << i;
    }
    EXPECT_LT(distance(value, target), 1e-3f);
}

TEST(SmoothDamp, VectorSpeedLimitCapsTheWholeMotion) {
    Vec3 value, velocity;
    const Vec3 target{300, 400, 0};  // 500 away: far enough that the cap binds
    for (int i = 0; i < 50; ++i) {
        const Vec3 next = smoothDamp(value, target, velocity, 0.2f, 10, 0.02f);
        // The cap holds for the length of the step, here 0.2 units. Limiting x and y separately
        // would allow 0.2 on each, about 0.28 along the diagonal.
        EXPECT_LE(distance(next, value), 10 * 0.02f * 1.001f) << i;
        value = next;
    }
}

TEST(SmoothDamp, BadStepsLeaveEverythingAsItWas) {
    struct Case {
        const char* name;
        float current, target, smoothTime, maxSpeed, step;
    };
    for (const Case& c : {Case{"no_time", 1, 5, 0.3f, kNoSpeedLimit, 0},
                          Case{"negative_time", 1, 5, 0.3f, kNoSpeedLimit, -0.02f},
                          Case{"nan_time", 1, 5, 0.3f, kNoSpeedLimit, NAN},
                          Case{"nan_target", 1, NAN, 0.3f, kNoSpeedLimit, 0.02f},
                          Case{"nan_smooth_time", 1, 5, NAN, kNoSpeedLimit, 0.02f}}) {
        // Not zero, so that a call which cleared the velocity on bad input would be noticed.
        float velocity = 2;
        // The comparison also catches a NaN that leaks into the result, since NaN equals nothing.
        EXPECT_EQ(smoothDamp(c.current, c.target, velocity, c.smoothTime, c.maxSpeed, c.step),
                  c.current)
            << c.name;
        EXPECT_EQ(velocity, 2) << c.name;
        Vec3 v3{2, 2, 2};
        EXPECT_EQ(smoothDamp(Vec3{c.current, 0, 0}, Vec3{c.target, 0, 0}, v3, c.smoothTime,
                             c.maxSpeed, c.step),
                  (Vec3{c.current, 0, 0}))
            << c.name;
        EXPECT_EQ(v3, (Vec3{2, 2, 2})) << c.name;
    }
}

}  // namespace
}  // namespace bc::test
