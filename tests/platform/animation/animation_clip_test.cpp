// Keyframe curves, clip time and clip checks, then the same clips posing an object over time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "animator_fixture.h"

namespace bc::test {
namespace {

// Checks animation from the bottom up: curves give a value for a time, clips turn running seconds
// into a time within their duration, and an animator applies both to an object frame by frame. The
// curve and remainder tests compare results exactly with a plain reference calculation, so a
// faster route may not change even the last bit. The animator tests at the end share a fixture
// whose frames last an eighth of a second, which makes the expected poses simple fractions of a
// pass.
TEST(KeyframeCurveTest, LinearBetweenKeysAndFlatOutside) {
    AnimationCurve curve{{3, 30}, {0, 0}, {1, 10}};  // given out of order on purpose
    struct Case {
        float time, value;
    };
    // Time 2 lies halfway between the keys (1, 10) and (3, 30) and gives 20, while -1 and 7 lie
    // outside and hold the end values 0 and 30.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 5}, Case{1, 10}, Case{2, 20},
                          Case{3, 30}, Case{7, 30}}) {
        EXPECT_FLOAT_EQ(curve.evaluate(c.time), c.value) << "at " << c.time;
    }
}

// Short curves find their keys by walking, long ones by searching: both must read the value
// between the very keys a search from scratch finds, at the keys themselves too.
TEST(KeyframeCurveTest, ShortAndLongCurvesReadBetweenTheRightKeys) {
    for (int count : {2, 3, 8, 9, 40}) {
        SCOPED_TRACE(count);
        AnimationCurve curve;
        std::vector<Keyframe<float>> keys;
        for (int k = 0; k < count; ++k) {
            // The gaps widen as k grows (0, 0.26, 0.54, 0.84), so an index worked out from even
            // spacing would pick the wrong keys. Times strictly increase, as the reference search
            // below requires.
            const float time = 0.25f * static_cast<float>(k) + 0.01f * static_cast<float>(k * k);
            // Runs -2, 0, 2, -1, 1 and repeats, so neighbouring keys always differ and reading
            // from the wrong pair changes the result.
            const float value = static_cast<float>((k * 7) % 5) - 2.0f;
            curve.addKey(time, value);
            keys.push_back({time, value});
        }
        // Starts a little before the first key, where the value must be flat, and goes on to the
        // last key in steps much finer than the gaps.
        for (int i = -10; i <= 40 * count; ++i) {
            const float time = keys.back().time * static_cast<float>(i) / (40.0f * count);
            // Finds the first key strictly later than the time. A time exactly on a key therefore
            // has that key as `prev` with a fraction of 0, and the last key's own time falls into
            // the end case.
            auto next =
                std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<float>& k) { return t < k.time; });
            float expected = 0;
            if (next == keys.begin()) {
                expected = keys.front().value;
            } else if (next == keys.end()) {
                expected = keys.back().value;
            } else {
                const auto prev = next - 1;
                expected =
                    lerp(prev->value, next->value, (time - prev->time) / (next->time - prev->time));
            }
            // Compared exactly, not within a tolerance: the curve must do the same interpolation
            // on the same two keys.
            EXPECT_EQ(curve.evaluate(time), expected) << "at " << time;
        }
        for (const auto& key : keys) EXPECT_EQ(curve.evaluate(key.time), key.value);
    }
}

TEST(KeyframeCurveTest, KeysAreReplacedAtTheSameTimeAndNonNumbersRefused) {
    AnimationCurve curve;
    EXPECT_EQ(curve.evaluate(1), 0.0f) << "an empty curve reads zero";
    curve.addKey(1, 5);
    EXPECT_FLOAT_EQ(curve.evaluate(-3), 5) << "one key is a constant";
    // A key at an existing time replaces the old one, so the count stays at 1 and the constant
    // becomes 8.
    curve.addKey(1, 8);
    EXPECT_EQ(curve.keys().size(), 1u);
    // A time that is not finite has no place in the key order; addKey reports false and leaves the
    // curve as it was.
    EXPECT_FALSE(curve.addKey(std::numeric_limits<float>::quiet_NaN(), 1));
    EXPECT_FALSE(curve.addKey(std::numeric_limits<float>::infinity(), 1));
    EXPECT_EQ(curve.keys().size(), 1u);
    EXPECT_FLOAT_EQ(curve.evaluate(4), 8);
}

TEST(KeyframeCurveTest, Vec3CurveInterpolatesEachAxis) {
    Vec3Curve curve{{0, {0, 10, -2}}, {2, {4, 0, 2}}};
    // Time 1 is halfway: x goes from 0 to 4 and gives 2, y from 10 to 0 gives 5, z from -2 to 2
    // gives 0.
    EXPECT_EQ(curve.evaluate(1), (Vec3{2, 5, 0}));
}

TEST(AnimationClipTest, ClipTimeWrapsWhenLoopingAndHoldsOtherwise) {
    AnimationClip looping{.name = "spin", .duration = 2, .loop = true};
    AnimationClip once{.name = "pop", .duration = 2};
    struct Case {
        double seconds;
        float looping, once;
    };
    // At 5.5 seconds the loop has made two passes of 2 seconds and stands at 1.5, while the other
    // clip holds 2. At exactly 2 the loop is back at 0. Negative time reads 0 in both instead of
    // wrapping from the end.
    for (const Case& c : {Case{0, 0, 0}, Case{0.5, 0.5f, 0.5f}, Case{2, 0, 2}, Case{5.5, 1.5f, 2},
                          Case{-1, 0, 0}}) {
        EXPECT_FLOAT_EQ(looping.clipTime(c.seconds), c.looping) << c.seconds;
        EXPECT_FLOAT_EQ(once.clipTime(c.seconds), c.once) << c.seconds;
    }
    // A looping clip of no length has no remainder to take, so its time must be a plain 0 and not
    // NaN.
    AnimationClip empty{.name = "wait", .duration = 0, .loop = true};
    EXPECT_EQ(empty.clipTime(3), 0.0f);
}

// A loop's time is the library's remainder to the bit: periods of every size the clips use,
// times up to hours of play, the edges where a period just ends, and the odd cases.
TEST(AnimationClipTest, LoopRemainderIsTheLibrarysRemainderBitForBit) {
    // The fixed seed gives the same times on each run, so a failure can be repeated.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const float periods[] = {0.02f, 0.35f, 0.4f, 0.5f, 0.7f, 0.9f, 1.0f, 3.0f, 7.3f, 1e-7f, 1e6f};
    auto same = [](double a, double b) {
        // Comparing bytes tells 0.0 from -0.0, which == would treat as equal. NaN results match
        // each other whatever their bits.
        return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
    };
    for (float period : periods) {
        // The period is widened from float before the reference is computed; 0.35f as a double is
        // not 0.35, and the remainder must be that of the widened value.
        const double y = period;
        std::vector<double> times{0.0,
                                  -0.0,
                                  y,
                                  2 * y,
                                  3 * y,
                                  std::nextafter(y, 0.0),
                                  std::nextafter(2 * y, 0.0),
                                  std::nextafter(2 * y, 10 * y),
                                  1e9,
                                  1e20};
        for (int i = 0; i < 4000; ++i) {
            const double scale = std::pow(10.0, unit(random) * 8 - 3);  // 1 ms to a day
            times.push_back(unit(random) * scale);
            // The rounded product can land just below or above a true multiple, where the
            // remainder jumps between almost a full period and almost zero.
            times.push_back(std::floor(unit(random) * 1000) * y);  // right at a period's end
        }
        // Kept across the whole list, which is not sorted, so the value left from one time may be
        // far from right for the next.
        double carried = -1;  // as a player keeps it from one time to the next
        for (double t : times) {
            const double expected = std::fmod(t, y);
            EXPECT_TRUE(same(loopRemainder(t, period), expected))
                << t << " % " << period << ": " << loopRemainder(t, period) << " vs " << expected;
            EXPECT_TRUE(same(loopRemainder(t, period, carried), expected)) << t << " % " << period;
            // Whatever passes it is told to try first, right, near, far or not whole.
            const double n = std::floor(t / y);
            // The hint may affect the work done but never the result. For t = 2.5 and period 1, n
            // is 2 and the hints are 1, 2, 3, 4, 0, 1.5, 2 to the power 27 and -3; each must still
            // give 0.5.
            for (double hint : {n - 1, n, n + 1, n + 2, 0.0, n / 2 + 0.5, 0x1p27, -3.0}) {
                double passes = hint;
                EXPECT_TRUE(same(loopRemainder(t, period, passes), expected))
                    << t << " % " << period << " from " << hint;
            }
        }
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(loopRemainder(inf, 1.0f)));
    EXPECT_TRUE(std::isnan(loopRemainder(std::nan(""), 1.0f)));
    EXPECT_TRUE(std::isnan(loopRemainder(1.0, 0.0f)));
    // Like fmod, the remainder keeps the sign of the time, here -0.5. Reading negative times as 0
    // is left to clipTime.
    EXPECT_TRUE(same(loopRemainder(-2.5, 1.0f), std::fmod(-2.5, 1.0)));
}

TEST(AnimationClipTest, ValidateNamesTheFault) {
    // Each case starts from a valid clip and spoils one thing, so the message can only come from
    // that fault.
    auto clip = [] { return AnimationClip{.name = "c", .duration = 1}; };
    struct Case {
        const char* what;
        AnimationClip clip;
        const char* expected;  // nullptr: valid
    };
    AnimationClip negative = clip();
    negative.duration = -1;
    AnimationClip notANumber = clip();
    notANumber.duration = std::numeric_limits<float>::quiet_NaN();
    AnimationClip lateEvent = clip();
    lateEvent.addEvent(1.5f, "Hide");
    AnimationClip earlyEvent = clip();
    earlyEvent.addEvent(-0.1f, "Hide");
    AnimationClip silentEvent = clip();
    silentEvent.events.push_back({});
    AnimationClip unnamedValue = clip();
    unnamedValue.addValue("", AnimationCurve{{0, 1}});
    AnimationClip keylessValue = clip();
    keylessValue.addValue("alpha", {});
    AnimationClip keylessScale = clip();
    // A curve that is present but has no keys is a fault, whereas a clip that leaves the curve
    // unset is valid.
    keylessScale.localScale = Vec3Curve{};
    AnimationClip namelessPart = clip();
    namelessPart.parts.push_back({.part = "", .localScale = Vec3Curve{{0, Vec3::one()}}});
    AnimationClip keylessPart = clip();
    keylessPart.parts.push_back({.part = "Arm", .localEulerAngles = Vec3Curve{}});
    AnimationClip fine = clip();
    // Events at 0 and at 1, the full duration, show that both ends count as inside the clip.
    fine.addEvent(1, "Hide").addEvent(0, "Show").addValue("alpha", AnimationCurve{{0, 1}});
    fine.localScale = Vec3Curve{{0, Vec3::one()}};
    fine.parts.push_back({.part = "Arm", .localEulerAngles = Vec3Curve{{0, Vec3::zero()}}});

    for (const Case& c :
         {Case{"negative duration", negative, "duration"},
          Case{"duration not a number", notANumber, "duration"},
          Case{"event after the end", lateEvent, "outside the clip"},
          Case{"event before the start", earlyEvent, "outside the clip"},
          Case{"event without operation", silentEvent, "names no operation"},
          Case{"value without name", unnamedValue, "has no name"},
          Case{"value without keys", keylessValue, "has no keys"},
          Case{"scale without keys", keylessScale, "without keys"},
          Case{"part without name", namelessPart, "names no part"},
          Case{"part curve without keys", keylessPart, "'Arm' has a curve without keys"},
          Case{"valid", fine, nullptr}}) {
        // An empty string means valid. For faults only a telling fragment is searched for, so the
        // rest of the wording may change.
        const std::string problem = c.clip.validate();
        if (c.expected) {
            EXPECT_NE(problem.find(c.expected), std::string::npos) << c.what << ": " << problem;
        } else {
            EXPECT_EQ(problem, "") << c.what;
        }
    }
}

// The clip drives the object it plays on: position, rotation, scale and named values.
TEST_F(AnimatorFixture, LoopingClipPosesTheObjectAndWraps) {
    AnimationClip bob{.name = "bob", .duration = 1, .loop = true};
    bob.localPosition = Vec3Curve{{0, {0, 0, 0}}, {1, {0, 8, 0}}};
    bob.localEulerAngles = Vec3Curve{{0, {0, 0, 0}}, {1, {0, 80, 0}}};
    bob.localScale = Vec3Curve{{0, {1, 1, 1}}, {1, {3, 3, 3}}};
    bob.addValue("offset", AnimationCurve{{0, 0}, {1, 4}});
    makeAnimator(AnimatorController{.name = "prop"}.addState("Bob", bob));

    struct Case {
        int frames;      // to run before the check
        float expected;  // fraction of the pass reached
    };
    // Frames add up over the cases: after 2, 4, 8 and 11 frames of 0.125 s the clip has run 0.25,
    // 0.5, 1 and 1.375 s, which wraps to fractions 0.25, 0.5, 0 and 0.375.
    for (const Case& c : {Case{2, 0.25f}, Case{2, 0.5f}, Case{4, 0.0f}, Case{3, 0.375f}}) {
        frames(c.frames);
        const Transform& t = object->transform();
        EXPECT_NEAR(t.localPosition().y, 8 * c.expected, 1e-4) << animator->stateSeconds();
        EXPECT_NEAR(t.localEulerAngles().y, 80 * c.expected, 1e-3);
        EXPECT_NEAR(t.localScale().x, 1 + 2 * c.expected, 1e-4);
        EXPECT_NEAR(animator->animatedValue("offset"), 4 * c.expected, 1e-4);
    }
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.375f) << "normalized time counts the passes";
    // The second argument is the fallback returned for a value the clip does not have.
    EXPECT_EQ(animator->animatedValue("missing", -1), -1);
}

TEST_F(AnimatorFixture, OnceClipHoldsItsLastPoseAndLeavesUnanimatedPartsAlone) {
    AnimationClip rise{.name = "rise", .duration = 0.5f};
    rise.localPosition = Vec3Curve{{0, {0, 0, 0}}, {0.5f, {0, 2, 0}}};
    makeAnimator(AnimatorController{.name = "prop"}.addState("Rise", rise));
    // The clip has no scale curve, so a scale set from outside must survive the frames that
    // follow.
    object->transform().setLocalScale({2, 2, 2});
    // Ten frames are 1.25 s, well past the 0.5 s clip: the position stays on the last key while
    // normalized time goes on beyond 1.
    frames(10);
    EXPECT_FLOAT_EQ(object->transform().localPosition().y, 2);
    EXPECT_EQ(object->transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_GT(animator->normalizedTime(), 1.0f);
}

// A clip moves named parts below the animator's object, found wherever they hang, and skips a
// part the model lacks with one line in the log however many frames ask for it.
TEST_F(AnimatorFixture, PartMotionsMoveNamedDescendantsAndSkipMissingOnes) {
    AnimationClip wave{.name = "wave", .duration = 1, .loop = true};
    wave.parts.push_back(
        {.part = "Arm", .localEulerAngles = Vec3Curve{{0, Vec3::zero()}, {1, {0, 0, 120}}}});
    wave.parts.push_back({.part = "Head",
                          .localPosition = Vec3Curve{{0, Vec3::zero()}, {1, {0, 4, 0}}},
                          .localScale = Vec3Curve{{0, Vec3::one()}, {1, {3, 3, 3}}}});
    // No object called Tail is created below, so this motion has nothing to move and must not stop
    // the other two.
    wave.parts.push_back({.part = "Tail", .localScale = Vec3Curve{{0, Vec3::zero()}}});
    makeAnimator(AnimatorController{.name = "person"}.addState("Wave", wave));
    GameObject* arm = nullptr;
    GameObject* head = nullptr;
    engine.build([&] {
        GameObject& shoulder = engine.createObject("Shoulder", &object->transform());
        arm = &engine.createObject("Arm", &shoulder.transform());
        head = &engine.createObject("Head", &object->transform());
    });
    // At 0.25 s the arm has turned 120 * 0.25 = 30 degrees, the head has risen 4 * 0.25 = 1 and
    // its scale is 1 + 2 * 0.25 = 1.5.
    frames(2);  // a quarter of the pass
    EXPECT_NEAR(arm->transform().localEulerAngles().z, 30, 1e-3) << "found below another part";
    EXPECT_NEAR(head->transform().localPosition().y, 1, 1e-4);
    EXPECT_NEAR(head->transform().localScale().x, 1.5f, 1e-4);
    EXPECT_EQ(object->transform().localScale(), Vec3::one()) << "the object itself stays put";
    frames(2);
    EXPECT_NEAR(arm->transform().localEulerAngles().z, 60, 1e-3);
    // A part destroyed is looked up again, and missing from then on.
    engine.destroy(*head);
    // Nine frames in all make 1.125 s, so the second pass is at 0.125 and the arm at 120 * 0.125 =
    // 15 degrees. Losing the head does not disturb it.
    frames(5);  // into the second pass
    EXPECT_NEAR(arm->transform().localEulerAngles().z, 15, 1e-3);
    // Counts the lines naming Tail alone, as the destroyed head may be reported as well; nine
    // frames must have produced just one.
    size_t missing = 0;
    for (const LogLine& line : logged.lines()) {
        missing += line.text.find("no part named 'Tail'") != std::string::npos;
    }
    EXPECT_EQ(missing, 1u);
}

}  // namespace
}  // namespace bc::test
