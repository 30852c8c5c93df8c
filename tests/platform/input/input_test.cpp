// The input service: the queue, the held state, the "Mouse X" axis and its per-frame reset,
// and what happens to events that make no sense.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/engine_fixture.h"
#include "platform/input/input.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;

// Writes each event down as type, pointer id and position, such as "down 0 10,20", so a test can
// compare the whole dispatch order as plain strings.
class EventRecorder : public PointerEventListener {
public:
    // With no `Input` the recorder only listens; given one, it also pushes an event for every
    // event it receives.
    explicit EventRecorder(Input* input = nullptr) : input_(input) {}
    void onPointerEvent(const PointerEvent& e) override {
        seen.push_back(str(pointerEventTypeName(e.type), " ", e.pointerId, " ", e.position.x, ",",
                           e.position.y));
        // Pushed while the queue is being dispatched, so it shows whether a frame takes only the
        // events queued before it began. If new ones joined the same frame, each would trigger
        // another.
        if (input_) input_->pushMove({1, 1}, 9);  // a listener feeding the queue
    }
    Journal seen;

private:
    Input* input_;
};

// Reads the input in Update, as game components do.
class AxisReader : public Component {
public:
    // Must be set before the first frame runs, because `Update` uses it without a check.
    Input* input = nullptr;
    std::vector<float> mouseX;
    std::vector<int> touches;

protected:
    void Update() override {
        mouseX.push_back(input->getAxis("Mouse X"));
        touches.push_back(input->touchCount());
    }
};

// The service is registered with the engine, so `driver.frames` runs its per-frame work and the
// tests only push events and read results.
class InputTest : public ::testing::Test, public EngineFixture {
protected:
    Input& input = engine.addService<Input>(engine.log());
    MemoryLogSink logged{engine.log()};
};

// The expected values fix the scale at 0.1 per pixel: 100 to 150 is 50 px and reads 5, and 150 to
// 130 is -20 px and reads -2. The first frame reads 0 because a press sets the starting position
// without counting as movement.
TEST_F(InputTest, MouseXIsTheFramesHorizontalMovementAndResetsEachFrame) {
    AxisReader& reader = engine.createObject("Gun").addComponent<AxisReader>();
    reader.input = &input;
    input.pushDown({100, 400});
    driver.frames(1);
    input.pushMove({120, 390});
    input.pushMove({150, 380});  // two moves in one frame add up: 50 px
    driver.frames(1);
    driver.frames(1);  // no movement
    input.pushMove({130, 380});
    driver.frames(1);
    EXPECT_THAT(reader.mouseX, ElementsAre(0.0f, 5.0f, 0.0f, -2.0f));
    EXPECT_FLOAT_EQ(input.mouseY(), 0);
    // Only y changes, from 380 to 400, so 20 px down the screen gives -2 on the vertical axis.
    input.pushMove({130, 400});
    driver.frames(1);
    EXPECT_FLOAT_EQ(input.mouseY(), -2) << "moving down the screen reads negative";
    EXPECT_THAT(reader.touches, ElementsAre(1, 1, 1, 1, 1));
}

TEST_F(InputTest, OnlyThePrimaryPointerMovesTheAxis) {
    input.pushDown({100, 100}, 0);
    input.pushDown({300, 100}, 1);
    // Pointer 1 moves 10 px, which would read 1 if every pointer fed the axis.
    input.pushMove({310, 100}, 1);
    driver.frames(1);
    EXPECT_FLOAT_EQ(input.mouseX(), 0) << "the second finger";
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.pointerPosition(), (Vec2{100, 100}));

    input.pushUp({100, 100}, 0);
    // Pointer 1 goes from 310 to 330, so the axis reads 2. Measuring from the lifted finger's x of
    // 100 would give 23, the jump this guards against.
    input.pushMove({330, 100}, 1);
    driver.frames(1);
    EXPECT_FLOAT_EQ(input.mouseX(), 2) << "the remaining finger is primary now, no jump";
    EXPECT_EQ(input.pointerPosition(), (Vec2{330, 100}));
    EXPECT_TRUE(input.pointerReleasedThisFrame());
    EXPECT_FALSE(input.pointerPressedThisFrame());
}

TEST_F(InputTest, EventsAreDispatchedInOrderAtTheStartOfTheNextFrame) {
    EventRecorder recorder(&input);
    input.addListener(recorder);
    input.pushDown({10, 20});
    input.pushUp({10, 20});
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(input.queuedCount(), 2u);
    driver.frames(1);
    EXPECT_THAT(recorder.seen, ElementsAre("down 0 10,20", "up 0 10,20"));
    // The recorder saw two events and pushed one move for each, hence two left in the queue.
    EXPECT_EQ(input.queuedCount(), 2u) << "what listeners push waits for the next frame";
    // A press and release inside one frame still count as a press, although nothing is held by the
    // time the frame reads its state.
    EXPECT_TRUE(input.pointerPressedThisFrame());
    EXPECT_FALSE(input.pointerHeld());
}

TEST_F(InputTest, EventsThatMakeNoSenseAreDroppedAndChangeNothing) {
    EventRecorder recorder;
    input.addListener(recorder);
    // Non-finite positions are refused at the push itself, which returns false and leaves the
    // queue empty.
    EXPECT_FALSE(input.pushDown({std::nanf(""), 3}));
    EXPECT_FALSE(input.pushMove({1, INFINITY}));
    EXPECT_TRUE(logged.contains("the position is not a finite number"));
    EXPECT_EQ(input.queuedCount(), 0u);

    // Of these four calls only the first press of pointer 1 reaches the listener. The repeated
    // press must not move the pointer either, so its position stays at 5,5 and not 50,50.
    input.pushUp({5, 5}, 3);  // never went down
    input.pushDown({5, 5}, 1);
    input.pushDown({50, 50}, 1);  // already down
    input.pushCancel(7);
    driver.frames(1);
    EXPECT_THAT(recorder.seen, ElementsAre("down 1 5,5"));
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.pointerPosition(), (Vec2{5, 5}));
    EXPECT_EQ(logged.count("dropped"), 3);
}

TEST_F(InputTest, AFloodOfMovesIsCutButPressesAndReleasesGetThrough) {
    input.pushDown({0, 0});
    // Goes ten moves past the limit, yet the log has one line for the whole flood and not one per
    // lost move.
    for (size_t i = 0; i < Input::kMostQueuedMoves + 10; ++i) input.pushMove({1, 1});
    // The limit is on moves: losing a release here would leave the pointer held for good.
    EXPECT_TRUE(input.pushUp({1, 1}));
    EXPECT_EQ(logged.count("the queue is full"), 1);
    driver.frames(1);
    EXPECT_FALSE(input.pointerHeld()) << "the release was kept";
    EXPECT_TRUE(input.pushMove({2, 2})) << "room again after the frame";
}

TEST_F(InputTest, PausingCancelsEveryPointerThatWouldBeHeld) {
    EventRecorder recorder;
    input.addListener(recorder);
    input.pushDown({10, 10}, 0);
    driver.frames(1);
    input.pushDown({20, 20}, 1);  // still queued when the app goes away
    input.pushDown({30, 30}, 2);
    input.pushUp({30, 30}, 2);
    engine.setApplicationPaused(true);
    // Checked before the next frame: the answer already takes in the queue, including the cancels
    // that pausing added.
    EXPECT_FALSE(input.heldAfterQueue(0));
    EXPECT_FALSE(input.heldAfterQueue(1));
    driver.frames(1);
    // The cancels come after the events already queued, so pointer 1 is seen going down before it
    // is cancelled. Pointer 2 gets none because its release was already waiting.
    EXPECT_THAT(recorder.seen, ElementsAre("down 0 10,10", "down 1 20,20", "down 2 30,30",
                                           "up 2 30,30", "cancel 0 10,10", "cancel 1 20,20"));
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, AListenerThatIsGoneIsNotCalled) {
    // Kept on the heap so that it can be destroyed while `input` lives on; the test never
    // unregisters it by hand.
    auto recorder = std::make_unique<EventRecorder>();
    input.addListener(*recorder);
    recorder.reset();
    input.pushDown({1, 1});
    driver.frames(1);  // would touch freed memory under the sanitizers if still called
    EXPECT_TRUE(input.pointerHeld());
}

TEST_F(InputTest, BackKeyPressesAreSeenOneAFrameAndAFloodIsCut) {
    std::vector<bool> seen;
    input.pushBackKey();
    input.pushBackKey();  // two quick presses act twice: on two frames
    for (int i = 0; i < 3; ++i) {
        driver.frames(1);
        seen.push_back(input.backKeyPressedThisFrame());
    }
    EXPECT_THAT(seen, ElementsAre(true, true, false));

    for (int i = 0; i < Input::kMostQueuedBackPresses + 3; ++i) input.pushBackKey();
    int presses = 0;
    // Runs as many frames as there were presses, so any press kept beyond the limit would show up
    // in the count.
    for (int i = 0; i < Input::kMostQueuedBackPresses + 3; ++i) {
        driver.frames(1);
        presses += input.backKeyPressedThisFrame() ? 1 : 0;
    }
    EXPECT_EQ(presses, Input::kMostQueuedBackPresses);
}

// The second read gives the same zero but adds no second log line, so a component asking every
// frame cannot fill the log.
TEST_F(InputTest, AnUnknownAxisReadsZeroAndIsReportedOnce) {
    EXPECT_EQ(input.getAxis("Horizontal"), 0);
    EXPECT_EQ(input.getAxis("Horizontal"), 0);
    EXPECT_EQ(logged.count("unknown axis 'Horizontal'"), 1);
}

}  // namespace
}  // namespace bc::test
