// The tween facility: values over time, loops, sequences, eases, kills and dead targets.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;

class TweenTest : public ::testing::Test, public EngineFixture {
protected:
    Transform& object(const char* name = "t") { return engine.createObject(name).transform(); }
};

TEST_F(TweenTest, MoveReachesItsTargetAndCompletesOnce) {
    Transform& t = object();
    int completions = 0;
    engine.tweens().move(t, {10, 0, 0}, 1.0f).setEase(Ease::Linear).onComplete([&] {
        ++completions;
    });
    // Five frames at ten per second are 0.5 s, half of the linear move. The ten that follow run
    // past its end, to show that the value rests on the target and the callback does not fire
    // again.
    driver.frames(5, 10);
    EXPECT_NEAR(t.position().x, 5, 1e-4);
    driver.frames(10, 10);
    EXPECT_FLOAT_EQ(t.position().x, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.tweens().activeCount(), 0);
}

TEST_F(TweenTest, GameTimeTweensStopUnderTimeScaleZeroUnlessIndependent) {
    Transform& scaledOne = object("a");
    Transform& independent = object("b");
    engine.tweens().scale(scaledOne, 2.0f, 1.0f);
    // setUpdate(true) puts this tween on real time, so it finishes while the other waits at its
    // starting scale.
    engine.tweens().scale(independent, 2.0f, 1.0f).setUpdate(true);
    engine.time().setTimeScale(0);
    driver.advance(2.0);
    EXPECT_FLOAT_EQ(scaledOne.localScale().x, 1);
    EXPECT_FLOAT_EQ(independent.localScale().x, 2);
}

TEST_F(TweenTest, EndlessRelativeYoyo) {
    Transform& t = object();
    t.setPosition({0, 3, 0});
    // The offset counts from where the object stands, so y runs between 3 and 2.5. A loop count of
    // -1 never ends, and Yoyo turns every second pass around.
    engine.tweens()
        .moveBy(t, {0, -0.5f, 0}, 1.0f)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Yoyo);
    driver.frames(10, 10);
    EXPECT_NEAR(t.position().y, 2.5f, 1e-4) << "down by 0.5 after one second";
    driver.frames(5, 10);
    EXPECT_NEAR(t.position().y, 2.75f, 1e-4) << "halfway back up";
    // 3.5 s falls in the fourth pass, which goes up like the second. Halfway from 2.5 to 3 is
    // 2.75, the same value as at 1.5 s.
    driver.frames(20, 10);
    EXPECT_NEAR(t.position().y, 2.75f, 1e-4) << "3.5 s: still looping, on the way back up";
    EXPECT_EQ(engine.tweens().activeCount(), 1);
}

TEST_F(TweenTest, SequenceWithLeadingIntervalRunsInOrder) {
    Transform& t = object();
    Journal order;
    Tweens& tw = engine.tweens();
    Sequence& s = tw.sequence();
    s.append(tw.move(t, {1, 0, 0}, 1.0f).onComplete([&] { order.push_back("moved"); }));
    s.append(tw.scale(t, 3.0f, 1.0f).onComplete([&] { order.push_back("scaled"); }));
    // Added last but placed first, it shifts both steps: the move runs from 0.5 to 1.5 s and the
    // scale from 1.5 to 2.5 s. The checks below fall exactly on those boundaries.
    s.prependInterval(0.5f);
    s.onComplete([&] { order.push_back("sequence"); });
    EXPECT_EQ(tw.activeCount(), 1) << "appended tweens belong to the sequence";

    driver.frames(5, 10);
    EXPECT_FLOAT_EQ(t.position().x, 0) << "the interval comes first";
    driver.frames(10, 10);
    EXPECT_THAT(order, ElementsAre("moved"));
    EXPECT_FLOAT_EQ(t.position().x, 1);
    driver.frames(10, 10);
    EXPECT_THAT(order, ElementsAre("moved", "scaled", "sequence"));
    EXPECT_FLOAT_EQ(t.localScale().x, 3);
}

TEST_F(TweenTest, KillByTargetAndKillWithCompletion) {
    Transform& a = object("a");
    Transform& b = object("b");
    bool aDone = false, bDone = false;
    engine.tweens().move(a, {5, 0, 0}, 1.0f).onComplete([&] { aDone = true; });
    Tween& tb = engine.tweens().move(b, {5, 0, 0}, 1.0f).onComplete([&] { bDone = true; });
    driver.frames(2, 10);
    // Killing by object returns the number of tweens ended and leaves the object where it was,
    // without calling onComplete.
    EXPECT_EQ(engine.tweens().kill(a.gameObject()), 1);
    // Passing true finishes the tween before it ends: the object jumps to its target and the
    // callback fires.
    tb.kill(true);
    driver.frames(20, 10);
    EXPECT_FALSE(aDone);
    EXPECT_LT(a.position().x, 5);
    EXPECT_TRUE(bDone);
    EXPECT_FLOAT_EQ(b.position().x, 5);
}

TEST_F(TweenTest, TweenOfADestroyedObjectDiesSilently) {
    Transform& t = object();
    bool completed = false;
    // The tween is freed along with its target, so a plain reference would dangle. The weak handle
    // can still be asked afterwards.
    Ref<Tween> handle(
        engine.tweens().move(t, {5, 0, 0}, 1.0f).onComplete([&] { completed = true; }));
    struct Owner : Component {};
    auto& owner = engine.createObject("owner").addComponent<Owner>();
    bool linkedCalled = false;
    // A delayed call moves no object, so the link ties its life to the owner. Both objects go at
    // about 0.2 s, well before the call is due at 0.5 s.
    engine.tweens().delayedCall(0.5f, [&] { linkedCalled = true; }).link(owner);

    driver.frames(2, 10);
    engine.destroy(t.gameObject());
    engine.destroy(owner.gameObject());
    driver.frames(20, 10);  // AddressSanitizer would catch a touch of the freed transform
    EXPECT_FALSE(completed);
    EXPECT_FALSE(linkedCalled);
    EXPECT_FALSE(handle) << "the tween itself is gone";
}

TEST_F(TweenTest, CountsFromTheFrameAfterItWasMade) {
    struct Starter : Component {
        void Update() override {
            // The tween is made during the first frame's Update and does not advance in that
            // frame, so x is still 0 after it. The next two frames of 0.1 s cover its 0.2 s.
            if (engine().time().frameCount() == 1)
                engine().tweens().move(transform(), {1, 0, 0}, 0.2f);
        }
    };
    auto& s = engine.createObject("s").addComponent<Starter>();
    driver.frames(1, 10);
    EXPECT_FLOAT_EQ(s.transform().position().x, 0);
    driver.frames(2, 10);
    EXPECT_FLOAT_EQ(s.transform().position().x, 1);
}

TEST_F(TweenTest, DelayedCallIsRealTime) {
    bool called = false;
    engine.tweens().delayedCall(0.5f, [&] { called = true; });
    engine.time().setTimeScale(0);
    // Four frames reach 0.4 s of real time, short of the 0.5 s delay. The fifth reaches it,
    // although game time has not moved at all.
    driver.frames(4, 10);
    EXPECT_FALSE(called);
    driver.frames(1, 10);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, EveryStepOfASequenceCompletes) {
    // Staggered flights whose intervals do not add up exactly in floating point.
    Tweens& tw = engine.tweens();
    int moved = 0, scaled = 0;
    for (int i = 0; i < 10; ++i) {
        Transform& coin = object("coin");
        Sequence& s = tw.sequence();
        s.append(tw.move(coin, {1, 0, 0}, 1.0f).onComplete([&] { ++moved; }));
        s.append(tw.scale(coin, 2.0f, 1.0f).onComplete([&] { ++scaled; }));
        // The starts are 0.025 s apart, so the last sequence ends at about 2.225 s. The 200 frames
        // cover about 3.33 s, enough for all ten, and every callback must fire even where rounding
        // puts a frame a hair short of a step's end.
        s.prependInterval(i * 0.025f);
    }
    driver.frames(200, 60);
    EXPECT_EQ(moved, 10);
    EXPECT_EQ(scaled, 10);
}

TEST_F(TweenTest, ALinkAddsToTheTargetsLifeInsteadOfReplacingIt) {
    Transform& moved = object("moved");
    struct Owner : Component {};
    auto& owner = engine.createObject("owner").addComponent<Owner>();
    bool completed = false;
    // The tween now depends on two lives, its target's and the owner's. The target is destroyed
    // while the owner stays, which must still end the tween.
    engine.tweens().move(moved, {5, 0, 0}, 1.0f).link(owner).onComplete([&] { completed = true; });
    driver.frames(2, 10);
    engine.destroy(moved.gameObject());
    driver.frames(20, 10);  // the tween must not touch the freed transform
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.tweens().activeCount(), 0);
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Walks the enum by number, so it relies on the values between these two being contiguous. A
    // curve placed after InOutBounce would not be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(evaluateEase(ease, 0), 0) << e;
        EXPECT_FLOAT_EQ(evaluateEase(ease, 1), 1) << e;
        EXPECT_FLOAT_EQ(evaluateEase(ease, -3), 0) << "clamped " << e;
    }
}

TEST(Ease, KnownValues) {
    // Values worked out from the usual easing formulas. InOutCubic at 0.75 is 1 - 4 * 0.25^3 =
    // 0.9375, and OutBounce first touches 1 at 1/2.75, where 7.5625 * t^2 equals 1.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
        {Ease::OutSine, 0.5f, std::sin(kPi / 4)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
    };
    for (auto& c : cases) EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5) << c.t;
}

}  // namespace
}  // namespace bc::test
