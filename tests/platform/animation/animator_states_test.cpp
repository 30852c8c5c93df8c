// States and transitions: triggers consumed by the transition that takes them, bool and number
// conditions, exit times, playing a state by hand, speed, switching off, controller checks and
// swapping controller and avatar.

#include <gtest/gtest.h>

#include <limits>

#include "animator_fixture.h"

namespace bc::test {
namespace {

// Clips play once unless loop is given, which is what lets an exit transition such as the one from
// "Dance" mark the end of the clip.
AnimationClip clip(const char* name, float duration, bool loop = false) {
    return AnimationClip{.name = name, .duration = duration, .loop = loop};
}

// A customer who idles, dances once when told to, and walks while "moving" is set.
AnimatorController customer() {
    AnimatorController c{.name = "customer"};
    c.addBool("moving").addTrigger("Dance");
    // No default state is named, and the tests find the animator in "Idle", the state added first.
    c.addState("Idle", clip("idle", 1, true))
        .addState("Dance", clip("dance", 0.5f))
        .addState("Walk", clip("walk", 1, true));
    // Only "Idle" reacts to the trigger. "Walk" can be left only by clearing "moving", and "Dance"
    // only by reaching its end; several tests below depend on this.
    c.addTransition(AnimatorTransition::onTrigger("Idle", "Dance", "Dance"))
        .addTransition(AnimatorTransition::atExit("Dance", "Idle"))
        .addTransition(AnimatorTransition::onBool("Idle", "Walk", "moving", true))
        .addTransition(AnimatorTransition::onBool("Walk", "Idle", "moving", false));
    return c;
}

TEST_F(AnimatorFixture, TriggerIsConsumedOnceByItsTransition) {
    makeAnimator(customer());
    frames(1);
    EXPECT_EQ(animator->currentState(), "Idle");

    animator->setTrigger("Dance");
    animator->setTrigger("Dance");  // a flag, not a counter
    frames(1);
    EXPECT_EQ(animator->currentState(), "Dance");
    EXPECT_FALSE(animator->getBool("Dance")) << "taken, so cleared";

    // The dance began in the frame before. Five more frames are 0.625 s, enough to pass its 0.5 s
    // end and take the exit transition.
    frames(5);  // the dance (0.5 s) ends and the exit transition returns to idle
    EXPECT_EQ(animator->currentState(), "Idle");
    // A further second in "Idle", the one state that reacts to the trigger: a flag left set would
    // start the dance again here.
    frames(8);
    EXPECT_EQ(animator->currentState(), "Idle") << "the trigger does not fire twice";
}

TEST_F(AnimatorFixture, TriggerStaysSetUntilAStateReactsToIt) {
    makeAnimator(customer());
    // Set before the first frame, so that frame already takes the transition from "Idle" to
    // "Walk".
    animator->setBool("moving", true);
    frames(1);
    ASSERT_EQ(animator->currentState(), "Walk");

    animator->setTrigger("Dance");
    frames(4);
    EXPECT_EQ(animator->currentState(), "Walk") << "walking does not react to the trigger";
    EXPECT_TRUE(animator->getBool("Dance"));

    // The trigger is still pending, but "Walk" has to return to "Idle" first. That uses up this
    // frame's transition, so the dance starts only in the next one.
    animator->setBool("moving", false);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Idle");
    frames(1);
    EXPECT_EQ(animator->currentState(), "Dance") << "one transition a frame; then idle reacts";
    EXPECT_FALSE(animator->getBool("Dance"));
}

TEST_F(AnimatorFixture, ResetTriggerCancelsAPendingTrigger) {
    makeAnimator(customer());
    animator->setTrigger("Dance");
    // No frame runs between setting and resetting, so no transition has had a chance to see the
    // trigger.
    animator->resetTrigger("Dance");
    frames(3);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorFixture, NumberConditionsAndAnyStateTransitions) {
    AnimatorController c{.name = "needle"};
    c.addFloat("speed").addInt("band").addTrigger("hit");
    c.addState("Rest").addState("Fast").addState("Band2").addState("Hit", clip("hit", 0.25f));
    AnimatorTransition fast{.from = "Rest", .to = "Fast"};
    // Greater and Less are strict. Values between 0.1 and 0.5, both included, leave the current
    // state alone, so the animator does not flicker between "Rest" and "Fast" around a single
    // threshold.
    fast.conditions = {{"speed", AnimatorConditionMode::Greater, 0.5f}};
    AnimatorTransition slow{.from = "Fast", .to = "Rest"};
    slow.conditions = {{"speed", AnimatorConditionMode::Less, 0.1f}};
    AnimatorTransition band{.from = "Rest", .to = "Band2"};
    band.conditions = {{"band", AnimatorConditionMode::Equals, 2}};
    AnimatorTransition leaveBand{.from = "Band2", .to = "Rest"};
    leaveBand.conditions = {{"band", AnimatorConditionMode::NotEqual, 2}};
    // An empty source name means any state, so this one transition serves "Rest", "Fast" and
    // "Band2" alike.
    c.addTransition(AnimatorTransition::onTrigger("", "Hit", "hit"))
        .addTransition(fast)
        .addTransition(slow)
        .addTransition(band)
        .addTransition(leaveBand);
    makeAnimator(c);

    struct Step {
        std::function<void()> change;
        const char* expected;
    };
    // The steps build on each other: each starts in the state and with the values the previous one
    // left. Speed must be back at 0 before "band" is set, because "Band2" is entered from "Rest"
    // only, and "hit" is then set while the animator is in "Band2".
    for (const Step& s : {
             Step{[&] { animator->setFloat("speed", 0.5f); }, "Rest"},  // not above 0.5
             Step{[&] { animator->setFloat("speed", 0.6f); }, "Fast"},
             Step{[&] { animator->setFloat("speed", 0.1f); }, "Fast"},  // not below 0.1
             Step{[&] { animator->setFloat("speed", 0.0f); }, "Rest"},
             Step{[&] { animator->setInteger("band", 2); }, "Band2"},
             Step{[&] { animator->setTrigger("hit"); }, "Hit"},  // from any state
             Step{[&] { animator->setTrigger("hit"); }, "Hit"},
         }) {
        s.change();
        frames(1);
        EXPECT_EQ(animator->currentState(), s.expected);
    }
    // The second "hit" met the state it leads to; it may not re-enter it, so it waits.
    EXPECT_TRUE(animator->getBool("hit"));
    // The frame that entered "Hit" already advanced it by one step, and the second frame added
    // another: 2 x 0.125 = 0.25 s. A restart would have left 0.125 s.
    EXPECT_FLOAT_EQ(animator->stateSeconds(), 2 * kStep) << "the state was not restarted";
}

TEST_F(AnimatorFixture, PlayJumpsToAStateAndUnknownStatesChangeNothing) {
    makeAnimator(customer());
    animator->setBool("moving", true);  // so walking does not fall back to idle
    frames(2);
    // The second argument is a fraction of the clip, not seconds. "Walk" lasts 1 s, so starting at
    // 0.5 and running two frames (0.25 s) gives 0.75 below.
    EXPECT_TRUE(animator->play("Walk", 0.5f));
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    frames(2);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.75f);

    // An unknown name returns false and leaves the current state playing.
    EXPECT_FALSE(animator->play("Wlak"));
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_TRUE(logged.contains("play 'Wlak'"));
    // The bad time does not make the call fail: the state is still entered, at its beginning.
    EXPECT_TRUE(animator->play("Dance", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0) << "a time that is not a number starts it";
}

TEST_F(AnimatorFixture, AdvancesByGameTimeTimesSpeedAndOnlyWhileRunning) {
    AnimatorController c{.name = "c"};
    // The last argument is the state's own speed. Time in the state grows by frame time x time
    // scale x animator speed x state speed, so four frames at normal settings give 0.5 x 1 x 1 x
    // 0.5 = 0.25 s.
    c.addState("Spin", AnimationClip{.name = "spin", .duration = 4, .loop = true}, 0.5f);
    makeAnimator(c);
    struct Case {
        float animatorSpeed, timeScale, expectedSeconds;  // after 4 frames of 0.125 s
    };
    for (const Case& k : {Case{1, 1, 0.25f}, Case{2, 1, 0.5f}, Case{2, 0.5f, 0.25f}, Case{1, 0, 0},
                          Case{0, 1, 0}}) {
        // Playing the state that is already current restarts it, so each case measures from 0.
        animator->play("Spin");
        animator->setSpeed(k.animatorSpeed);
        engine.time().setTimeScale(k.timeScale);
        frames(4);
        EXPECT_FLOAT_EQ(animator->stateSeconds(), k.expectedSeconds)
            << k.animatorSpeed << " x " << k.timeScale << " (state speed 0.5)";
    }
    engine.time().setTimeScale(1);
    animator->setSpeed(1);
    // Negative and infinite speeds are refused. Each leaves the earlier speed of 1 in place and
    // writes one log line, which gives the count of 2 below.
    animator->setSpeed(-1);
    animator->setSpeed(std::numeric_limits<float>::infinity());
    EXPECT_EQ(animator->speed(), 1);
    EXPECT_EQ(logged.count("speed"), 2);

    // Keeps the state across the disable, so after enabling the animator goes on from where play
    // put it.
    animator->setKeepStateOnDisable(true);
    animator->play("Spin");
    animator->setEnabled(false);
    frames(4);
    EXPECT_EQ(animator->stateSeconds(), 0) << "a disabled animator does not advance";
    animator->setEnabled(true);
    frames(4);
    EXPECT_FLOAT_EQ(animator->stateSeconds(), 0.25f);
}

TEST_F(AnimatorFixture, SwitchingOffReturnsToDefaultsUnlessKept) {
    makeAnimator(customer());
    animator->setBool("moving", true);
    frames(1);
    animator->setTrigger("Dance");
    // The reset happens at the moment of switching off: the checks that follow run no frame first.
    object->setActive(false);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animator->getBool("moving"));
    EXPECT_FALSE(animator->getBool("Dance"));

    animator->setBool("moving", true);  // written while off: kept for when it comes back
    object->setActive(true);
    frames(1);
    EXPECT_EQ(animator->currentState(), "Walk");

    // With this set, disabling and enabling the component keeps both the state and the parameters.
    // No frame runs in between, so "Walk" cannot have been reached again by its transition.
    animator->setKeepStateOnDisable(true);
    animator->setEnabled(false);
    animator->setEnabled(true);
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_TRUE(animator->getBool("moving"));
}

TEST_F(AnimatorFixture, InvalidControllerIsRefusedAndTheCurrentOneKept) {
    makeAnimator(customer());
    // Returns a valid customer with one change made to it, so a refusal can only come from that
    // change.
    auto with = [](auto change) {
        AnimatorController c = customer();
        change(c);
        return c;
    };
    struct Case {
        const char* what;
        AnimatorController controller;
        const char* expected;
    };
    // Each case pairs one broken rule with a piece of the message that must name it. The index
    // cases rely on the order in customer(): states[1] is "Dance", whose clip lasts 0.5 s, so an
    // event at 9 s lies outside it.
    for (const Case& k : {
             Case{"parameter twice", with([](auto& c) { c.addBool("moving"); }), "twice"},
             Case{"unnamed parameter", with([](auto& c) { c.addFloat(""); }), "no name"},
             Case{"state twice", with([](auto& c) { c.addState("Idle"); }), "twice"},
             Case{"missing default", with([](auto& c) { c.defaultState = "Sleep"; }), "'Sleep'"},
             Case{"target missing", with([](auto& c) {
                      c.addTransition(AnimatorTransition::onTrigger("Idle", "Fly", "Dance"));
                  }),
                  "does not exist"},
             Case{"source missing", with([](auto& c) {
                      c.addTransition(AnimatorTransition::onTrigger("Fly", "Idle", "Dance"));
                  }),
                  "does not exist"},
             Case{"undeclared parameter", with([](auto& c) {
                      c.addTransition(AnimatorTransition::onTrigger("Idle", "Walk", "Jump"));
                  }),
                  "not declared"},
             Case{"IfNot on a trigger", with([](auto& c) {
                      // Asking for false makes an IfNot condition. It is refused for a trigger,
                      // though the same call is valid for a bool such as "moving".
                      c.addTransition(AnimatorTransition::onBool("Idle", "Walk", "Dance", false));
                  }),
                  "with IfNot"},
             Case{"Greater on a bool", with([](auto& c) {
                      AnimatorTransition t{.from = "Idle", .to = "Walk"};
                      // An order comparison needs a number, so Greater is accepted for a float or
                      // int but not for a bool.
                      t.conditions = {{"moving", AnimatorConditionMode::Greater, 0}};
                      c.addTransition(t);
                  }),
                  "with Greater"},
             Case{"no condition, no exit", with([](auto& c) {
                      // With neither a condition nor an exit time, nothing would hold this
                      // transition back and it would be taken in every frame.
                      c.addTransition(AnimatorTransition{.from = "Idle", .to = "Walk"});
                  }),
                  "every frame"},
             Case{"negative exit time", with([](auto& c) {
                      c.addTransition(AnimatorTransition::atExit("Walk", "Idle", -1));
                  }),
                  "exit time"},
             Case{"negative state speed", with([](auto& c) { c.states[0].speed = -1; }), "speed"},
             Case{"broken clip", with([](auto& c) { c.states[1].clip.addEvent(9, "Late"); }),
                  "outside the clip"},
         }) {
        logged.clear();
        // validate reports the problem as text without touching the animator; setController must
        // then refuse the same controller and log that it did.
        EXPECT_NE(k.controller.validate().find(k.expected), std::string::npos)
            << k.what << ": " << k.controller.validate();
        EXPECT_FALSE(animator->setController(k.controller)) << k.what;
        EXPECT_TRUE(logged.contains("the controller is not used")) << k.what;
    }
    // After all the refusals the first controller is still in use, with its parameters.
    EXPECT_EQ(animator->controller()->name, "customer");
    EXPECT_TRUE(animator->hasParameter("moving"));
}

TEST_F(AnimatorFixture, SwappingControllerResetsButSwappingAvatarDoesNot) {
    makeAnimator(customer());
    animator->setAvatar({"rider"});
    animator->setBool("moving", true);
    frames(2);
    ASSERT_EQ(animator->currentState(), "Walk");

    // An avatar can be changed in the middle of a state: the state and the parameter values carry
    // on.
    animator->setAvatar({"girl"});
    EXPECT_EQ(animator->avatar(), Avatar{"girl"});
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_TRUE(animator->getBool("moving"));

    // "Ride" is named as the default but added second, so starting in it shows that defaultState
    // wins over the order of adding.
    AnimatorController scooter{.name = "scooter", .defaultState = "Ride"};
    scooter.addBool("moving", true).addFloat("speed");
    scooter.addState("Stand").addState("Ride", clip("ride", 1, true));
    ASSERT_TRUE(animator->setController(scooter));
    EXPECT_EQ(animator->controller()->name, "scooter");
    EXPECT_EQ(animator->currentState(), "Ride");
    // No frame has run since the swap, so the new state stands at its very beginning.
    EXPECT_EQ(animator->stateSeconds(), 0);
    EXPECT_TRUE(animator->getBool("moving")) << "the new controller's default";
    EXPECT_FALSE(animator->hasParameter("Dance"));
    EXPECT_EQ(animator->avatar(), Avatar{"girl"});

    // Without a controller the state name is empty. The avatar is set apart from the controller,
    // as the check above shows for a swap.
    animator->clearController();
    EXPECT_FALSE(animator->hasController());
    EXPECT_EQ(animator->currentState(), "");
    frames(1);  // nothing to play: no harm
}

}  // namespace
}  // namespace bc::test
