// The three kinds of delay and how each treats the time scale and deactivation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;

class SchedulingTest : public ::testing::Test, public EngineFixture {
protected:
    struct Host : Component {};
    // Creates the object on first use and hands back the same component afterwards. The handle is
    // weak, so a call made after the host was destroyed would build a new one.
    Host& host() {
        if (!host_) host_ = Ref<Host>(engine.createObject("host").addComponent<Host>());
        return *host_;
    }
    Ref<Host> host_;
};

// One time scale and what is expected of four one-second delays after 1.5 real seconds.
struct DelayCase {
    const char* name;
    float timeScale;
    bool invokeRuns, gameRoutineResumes, realRoutineResumes, delayedCallRuns;
};

class DelaysUnderTimeScale : public SchedulingTest,
                             public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelaysUnderTimeScale, EachDelayKeepsItsClock) {
    const DelayCase& c = GetParam();
    bool invoked = false, gameResumed = false, realResumed = false, called = false;
    host().invoke("Later", 1.0f, [&] { invoked = true; });
    // A coroutine keeps its parameters in its own frame, but its lambda's captures stay in the
    // lambda object. Passing the flag as a parameter means the routine does not depend on the
    // lambda staying alive.
    auto gameWait = [](bool& flag) -> Routine {
        co_await WaitForSeconds{1.0};
        flag = true;
    };
    auto realWait = [](bool& flag) -> Routine {
        co_await WaitForSecondsRealtime{1.0};
        flag = true;
    };
    host().startCoroutine(gameWait(gameResumed));
    host().startCoroutine(realWait(realResumed));
    engine.tweens().delayedCall(1.0f, [&] { called = true; });

    // The scale changes after all four delays were started, so each must follow its clock as time
    // passes and not fix its end when scheduled.
    engine.time().setTimeScale(c.timeScale);
    driver.advance(1.5);
    EXPECT_EQ(invoked, c.invokeRuns);
    EXPECT_EQ(gameResumed, c.gameRoutineResumes);
    EXPECT_EQ(realResumed, c.realRoutineResumes);
    EXPECT_EQ(called, c.delayedCallRuns);
}

// At scale 0 the game clock stands still, which holds back the invoke and WaitForSeconds, while
// the realtime wait and the tween facility's delayed call go on. The last argument turns the case
// name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Scales, DelaysUnderTimeScale,
                         ::testing::Values(DelayCase{"running", 1.0f, true, true, true, true},
                                           DelayCase{"paused", 0.0f, false, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulingTest, InvokeFiresAtItsTimeAndCanBeCancelled) {
    int fired = 0;
    host().invoke("Tick", 0.5f, [&] { ++fired; });
    EXPECT_TRUE(host().isInvoking("Tick"));
    // 0.45 s is just short of the 0.5 s delay, and the next 0.1 s carries the clock to 0.55 s,
    // past it.
    driver.advance(0.45);
    EXPECT_EQ(fired, 0);
    driver.advance(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(host().isInvoking("Tick"));

    host().invoke("Tick", 0.5f, [&] { ++fired; });
    host().cancelInvoke("Tick");
    driver.advance(1.0);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulingTest, RepeatingInvokeCanCancelItself) {
    int fired = 0;
    host().invokeRepeating("Pulse", 0.1f, 0.1f, [&] {
        // The callback cancels the very entry that is being run. Without that, 2.0 s at one run
        // every 0.1 s would give about twenty runs instead of three.
        if (++fired == 3) host().cancelInvoke("Pulse");
    });
    driver.advance(2.0);
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulingTest, DeactivationStopsRoutinesButNotInvokes) {
    int ticks = 0;
    bool invoked = false;
    auto counter = [](int& n) -> Routine {
        // The loop has no end of its own. Each pass gives control back at the wait, so the count
        // rises once per frame for as long as the routine lives.
        while (true) {
            ++n;
            co_await NextFrame{};
        }
    };
    host().startCoroutine(counter(ticks));
    host().invoke("Later", 0.5f, [&] { invoked = true; });
    driver.frames(3);
    const int before = ticks;
    host().gameObject().setActive(false);
    driver.advance(1.0);
    EXPECT_EQ(ticks, before) << "the routine stopped with its object";
    EXPECT_TRUE(invoked) << "the invoke kept going";

    host().gameObject().setActive(true);
    driver.frames(3);
    EXPECT_EQ(ticks, before) << "a stopped routine does not come back on reactivation";
}

TEST_F(SchedulingTest, InvokesAndRoutinesDieWithTheirComponent) {
    bool invoked = false, resumed = false;
    auto wait = [](bool& flag) -> Routine {
        co_await WaitForSeconds{0.2};
        flag = true;
    };
    host().invoke("Later", 0.2f, [&] { invoked = true; });
    host().startCoroutine(wait(resumed));
    // Both delays are still pending when their object goes. A full second then passes, five times
    // the 0.2 s they were waiting for.
    engine.destroy(host().gameObject());
    driver.advance(1.0);
    EXPECT_FALSE(invoked);
    EXPECT_FALSE(resumed);
    // Checks that the routine was dropped and not merely left suspended, which the flag alone
    // could not tell.
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(SchedulingTest, RoutineWaitKindsResumeWhereTheyBelong) {
    Journal order;
    struct Phases : Component {
        Journal* order = nullptr;
        void Update() override { order->push_back("Update"); }
        void LateUpdate() override { order->push_back("LateUpdate"); }
    };
    auto& phases = engine.createObject("p").addComponent<Phases>();
    // Must be set before the first frame, since Update and LateUpdate use the pointer without a
    // check.
    phases.order = &order;
    auto routine = [](Journal& o) -> Routine {
        o.push_back("started");
        co_await WaitForEndOfFrame{};
        o.push_back("end-of-frame");
        co_await NextFrame{};
        o.push_back("next-frame");
        co_await WaitForFixedUpdate{};
        o.push_back("fixed");
    };
    phases.startCoroutine(routine(order));
    EXPECT_THAT(order, ElementsAre("started")) << "runs at once up to its first wait";
    driver.frames(3, 50);  // one fixed step a frame, before Update
    // Frame one ends with the end-of-frame resume. In frame two NextFrame resumes between Update
    // and LateUpdate, and the routine then asks for a fixed step after that frame's step has
    // already run. So "fixed" appears only in frame three, ahead of its Update.
    EXPECT_THAT(order, ElementsAre("started", "Update", "LateUpdate", "end-of-frame",  //
                                   "Update", "next-frame", "LateUpdate",               //
                                   "fixed", "Update", "LateUpdate"));
}

TEST_F(SchedulingTest, StopCoroutineAndWaitUntil) {
    bool flag = false, done = false;
    auto waiter = [](bool& f, bool& d) -> Routine {
        // The condition refers to the test's own flag, so changing that flag from outside lets the
        // routine continue on the next frame.
        co_await WaitUntil{[&f] { return f; }};
        d = true;
    };
    RoutineHandle h = host().startCoroutine(waiter(flag, done));
    ASSERT_TRUE(h);
    driver.frames(2);
    EXPECT_FALSE(done);
    flag = true;
    driver.frames(1);
    EXPECT_TRUE(done);

    done = flag = false;
    h = host().startCoroutine(waiter(flag, done));
    // Stopped while still waiting, with the flag false. Raising the flag afterwards would satisfy
    // the condition, so a routine that was still alive would set done.
    host().stopCoroutine(h);
    flag = true;
    driver.frames(2);
    EXPECT_FALSE(done);
}

TEST_F(SchedulingTest, RoutineOnInactiveObjectIsRefused) {
    MemoryLogSink sink(engine.log());
    host().gameObject().setActive(false);
    // The co_return makes this a coroutine although it has nothing to do, so the refusal below
    // comes from the inactive object alone.
    auto r = []() -> Routine { co_return; };
    EXPECT_FALSE(host().startCoroutine(r()));
    EXPECT_EQ(sink.count("not started"), 1);
}

TEST_F(SchedulingTest, ZeroDelayInvokeDoesNotSpin) {
    int fired = 0;
    // A plain lambda cannot name itself, so a std::function captured by reference lets the
    // callback schedule itself again. It has to stay alive while the frames run.
    std::function<void()> again = [&] {
        ++fired;
        host().invoke("Again", 0, again);
    };
    host().invoke("Again", 0, again);
    driver.frames(5);
    // An invoke scheduled from inside a callback waits for the next frame even with zero delay,
    // giving one run in each of the five frames. If it ran in the same pass, the frame would never
    // finish.
    EXPECT_EQ(fired, 5);
}

}  // namespace
}  // namespace bc::test
