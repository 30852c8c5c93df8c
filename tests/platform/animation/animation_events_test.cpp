// Animation events: once per pass at their time, by function or by a name resolved to the
// handlers registered on the animator, and safe when an event moves the animator elsewhere.

#include <gtest/gtest.h>

#include <vector>

#include "animator_fixture.h"

namespace bc::test {
namespace {

// Remembers, for each event it receives, the state time the animator had reached.
struct EventLog : Component {
    std::vector<float> times;
    std::vector<int> arguments;
};

struct EventsTest : AnimatorFixture {
    EventLog* receiver = nullptr;

    void makeWithClip(AnimationClip clip) {
        makeAnimator(AnimatorController{.name = "c"}.addState("Play", std::move(clip)));
        receiver = &object->addComponent<EventLog>();
        animator->addEventHandler("Beat", *receiver, [this](const AnimationEvent& e) {
            receiver->times.push_back(animator->stateSeconds());
            receiver->arguments.push_back(e.intParameter);
        });
    }
};

TEST_F(EventsTest, LoopingEventFiresOncePerPassWhenItsTimeIsReached) {
    AnimationClip loop{.name = "loop", .duration = 1, .loop = true};
    loop.addEvent(0.5f, "Beat");
    makeWithClip(loop);

    frames(3);  // 0.375 s
    EXPECT_TRUE(receiver->times.empty());
    frames(1);  // 0.5 s: reached exactly
    EXPECT_EQ(receiver->times, (std::vector<float>{0.5f}));
    frames(7);  // 1.375 s
    EXPECT_EQ(receiver->times.size(), 1u);
    frames(1);  // 1.5 s: the same time in the second pass
    EXPECT_EQ(receiver->times, (std::vector<float>{0.5f, 1.5f}));

    animator->advance(3);  // one long step over three more passes
    EXPECT_EQ(receiver->times.size(), 5u);
}

TEST_F(EventsTest, EventAtTheStartFiresOnEntryAndAtEachPass) {
    AnimationClip loop{.name = "loop", .duration = 0.5f, .loop = true};
    loop.addEvent(0, "Beat");
    makeWithClip(loop);
    frames(1);
    EXPECT_EQ(receiver->times.size(), 1u) << "an event at 0 fires when the state starts";
    frames(3);  // 0.5 s: the second pass begins
    EXPECT_EQ(receiver->times.size(), 2u);
    frames(1);
    EXPECT_EQ(receiver->times.size(), 2u);
}

TEST_F(EventsTest, EventAtTheEndOfAOnceClipFiresOnce) {
    AnimationClip once{.name = "once", .duration = 0.5f};
    once.addEvent(0.5f, "Beat");
    makeWithClip(once);
    frames(3);
    EXPECT_TRUE(receiver->times.empty());
    frames(1);
    EXPECT_EQ(receiver->times.size(), 1u) << "fires at the end";
    frames(8);
    EXPECT_EQ(receiver->times.size(), 1u) << "a finished clip does not fire again";
    animator->play("Play");
    frames(4);
    EXPECT_EQ(receiver->times.size(), 2u) << "playing the state again is a new pass";
}

TEST_F(EventsTest, HandlersGetTheArgumentAndDeadReceiversAreSkipped) {
    AnimationClip c{.name = "band", .duration = 1};
    c.addEvent(0.25f, "Beat");
    c.events.back().intParameter = 3;
    c.addEvent(0.5f, "Beat");
    c.events.back().intParameter = 4;
    c.addEvent(0.75f, "Beat");
    makeWithClip(c);
    frames(4);
    EXPECT_EQ(receiver->arguments, (std::vector<int>{3, 4}));

    engine.destroy(*receiver);
    frames(4);  // destroyed at the end of the first of these frames
    EXPECT_EQ(logged.count("event 'Beat' of clip 'band' has no receiver"), 1);
}

TEST_F(EventsTest, EventActionReachesTheObjectItPlaysOn) {
    AnimationClip c{.name = "shared", .duration = 1};
    c.addEvent(0.25f, [](Animator& a, const AnimationEvent&) {
        a.getComponent<EventLog>()->arguments.push_back(1);
    });
    AnimatorController shared{.name = "shared"};
    shared.addState("Play", c);
    std::vector<EventLog*> logs;
    engine.build([&] {
        for (int i = 0; i < 2; ++i) {
            GameObject& o = engine.createObject("copy");
            o.addComponent<Animator>().setController(shared);
            logs.push_back(&o.addComponent<EventLog>());
        }
    });
    frames(2);
    for (EventLog* l : logs) EXPECT_EQ(l->arguments, (std::vector<int>{1}));
}

// A dialog closes with an animation whose last event hides the dialog. Shown again, it must
// start over: had it kept its closed state, the next "Quit" would have nowhere to go and the
// dialog would never hide again.
TEST_F(EventsTest, PanelHiddenByItsOwnClosingEventClosesAgainNextTime) {
    AnimationClip close{.name = "close", .duration = 0.25f};
    close.addEvent(0.25f, "Hide");
    AnimatorController dialog{.name = "dialog"};
    dialog.addTrigger("Quit").addState("Open").addState("Close", close);
    dialog.addTransition(AnimatorTransition::onTrigger("Open", "Close", "Quit"));
    makeAnimator(dialog);
    int hides = 0;
    auto& owner = object->addComponent<EventLog>();
    animator->addEventHandler("Hide", owner, [&](const AnimationEvent&) {
        ++hides;
        object->setActive(false);
    });

    for (int round = 1; round <= 2; ++round) {
        object->setActive(true);
        frames(1);
        EXPECT_EQ(animator->currentState(), "Open");
        animator->setTrigger("Quit");
        frames(4);
        EXPECT_EQ(hides, round);
        EXPECT_FALSE(object->activeSelf());
    }
}

// The fade animation calls its middle operation once per fade, then returns to rest.
TEST_F(EventsTest, FadeCallsItsMiddleOncePerTrigger) {
    AnimationClip fade{.name = "fade", .duration = 1};
    fade.addEvent(0.5f, "OnAction");
    AnimatorController fader{.name = "fader"};
    fader.addTrigger("Action").addState("Rest").addState("Fade", fade);
    fader.addTransition(AnimatorTransition::onTrigger("Rest", "Fade", "Action"))
        .addTransition(AnimatorTransition::atExit("Fade", "Rest"));
    makeAnimator(fader);
    int middles = 0;
    animator->addEventHandler("OnAction", object->addComponent<EventLog>(),
                              [&](const AnimationEvent&) { ++middles; });
    animator->setTrigger("Action");
    frames(3);  // the fade starts in the first frame
    EXPECT_EQ(middles, 0);
    frames(1);
    EXPECT_EQ(middles, 1);
    frames(12);
    EXPECT_EQ(middles, 1);
    EXPECT_EQ(animator->currentState(), "Rest");
    animator->setTrigger("Action");
    frames(6);
    EXPECT_EQ(middles, 2);
}

TEST_F(EventsTest, EventThatMovesTheAnimatorStopsTheRestOfTheStep) {
    AnimationClip c{.name = "busy", .duration = 1};
    c.addEvent(0.25f, "Beat").addEvent(0.5f, "Jump").addEvent(0.75f, "Beat");
    makeWithClip(c);
    animator->addEventHandler("Jump", *receiver, [this](const AnimationEvent&) {
        AnimatorController other{.name = "other"};  // replaces the graph being played
        other.addState("Elsewhere");
        animator->setController(other);
    });
    animator->advance(1);
    EXPECT_EQ(receiver->times.size(), 1u) << "the event after the swap belongs to a gone state";
    EXPECT_EQ(animator->currentState(), "Elsewhere");
}

// The action that swaps the controller lives in the clip it replaces; it must survive its own
// call (the sanitizers see it if not).
TEST_F(EventsTest, EventActionMayReplaceTheControllerThatHoldsIt) {
    AnimationClip c{.name = "swap", .duration = 1};
    std::string seen;
    c.addEvent(0.5f, [&seen, label = std::string("captured by the action")](Animator& a,
                                                                            const AnimationEvent&) {
        AnimatorController other{.name = "other"};
        other.addState("Elsewhere");
        a.setController(other);
        seen = label;  // read after the swap
    });
    makeWithClip(c);
    frames(8);
    EXPECT_EQ(seen, "captured by the action");
    EXPECT_EQ(animator->currentState(), "Elsewhere");
}

TEST_F(EventsTest, HandlerThatRemovesItselfDoesNotUpsetTheOthers) {
    AnimationClip c{.name = "loop", .duration = 0.25f, .loop = true};
    c.addEvent(0.125f, "Beat");
    makeWithClip(c);
    auto& once = object->addComponent<EventLog>();
    int onceCalls = 0;
    animator->addEventHandler("Beat", once, [&](const AnimationEvent&) {
        ++onceCalls;
        animator->removeEventHandlers(once);
    });
    frames(6);
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(receiver->times.size(), 3u);
}

}  // namespace
}  // namespace bc::test
