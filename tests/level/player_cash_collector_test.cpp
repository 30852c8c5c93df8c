// The unloading at the end of the route: flight times by pile count and level index, the top
// pile first, the drop-off pulse, and the completion step (the win step, or the rating panel on
// level index 1) 1.5 s of real time after the last pile has left.

#include <gtest/gtest.h>

#include <memory>

#include "run/delivery_world.h"

namespace bc::test {
namespace {

// When each pile was put away (hidden at the drop-off), and in which order. Shared with the
// piles, which may outlive the test's own members while the engine shuts down.
struct Arrivals {
    std::vector<std::string> order;
    // A slot holds -1 until its pile is hidden, so a value of 0 or more is an arrival time on the
    // engine's clock. Slots are pile numbers, which limits a test to 32 piles.
    std::vector<double> hiddenAt = std::vector<double>(32, -1);
};

class PileWatch : public Component {
public:
    std::shared_ptr<Arrivals> arrivals;
    size_t slot = 0;

protected:
    void OnDisable() override {
        // Only the first hiding counts: a second one finds a time of 0 or more and changes neither
        // the order nor the time. The record is set after the component is added, so a null one is
        // skipped.
        if (!arrivals || arrivals->hiddenAt[slot] >= 0) return;
        arrivals->order.push_back(gameObject().name());
        arrivals->hiddenAt[slot] = engine().time().timeExact();
    }
};

class PlayerCashCollectorTest : public DeliveryWorld {
protected:
    // Must stay declared above the two references, since members are initialised in declaration
    // order and both bind into this object.
    std::shared_ptr<Arrivals> record = std::make_shared<Arrivals>();
    const std::vector<std::string>& arrivals = record->order;
    const std::vector<double>& hiddenAt = record->hiddenAt;
    GameObject* ratingPanel = nullptr;

    void SetUp() override {
        makeRider(0, [](CheckPointHandler& h) { h.amountofBoxes.assign(10, 0); });
        engine.build([&] {
            ratingPanel = &engine.createObject("rateUsPanel");
            ratingPanel->setActive(false);
        });
        registry->rateUsPanel = ratingPanel;
    }

    // `count` piles on the carrier, P0 at the bottom.
    std::vector<Ref<GameObject>> piles(int count) {
        std::vector<Ref<GameObject>> made;
        engine.build([&] {
            for (int i = 0; i < count; ++i) {
                GameObject& pile = engine.createObject(str("P", i), &carrier->transform());
                // Heights grow with the index, so P7 of eight piles sits at 0.7 and the last entry
                // of the list is the top pile.
                pile.transform().setLocalPosition({0, 0.1f * static_cast<float>(i), 0});
                pile.visual() = {Shape::Box, {0.5f, 0.1f, 0.5f}, {0.2f, 0.8f, 0.2f, 1}, "pile"};
                auto& watch = pile.addComponent<PileWatch>();
                watch.arrivals = record;
                watch.slot = static_cast<size_t>(i);
                made.emplace_back(pile);
            }
        });
        return made;
    }

    void unload(int count, int levelIndex) {
        // The level index goes in before the unloading starts, because the flight time and the
        // completion step both depend on it.
        profile->SetCurrentLevel(levelIndex);
        auto list = piles(count);
        collector->CashUnload(list);
        // The collector takes the piles over, so the caller's list must come back empty, also when
        // it held none.
        EXPECT_TRUE(list.empty());
    }
};

struct FlightCase {
    int piles;
    int levelIndex;
    double seconds;
};

class FlightTimes : public PlayerCashCollectorTest,
                    public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightTimes, TheTopPileReachesTheDropOffInTheLevelsFlightTime) {
    const FlightCase c = GetParam();
    const double start = engine.time().timeExact();
    unload(c.piles, c.levelIndex);
    const size_t top = static_cast<size_t>(c.piles - 1);

    // The arrival is bracketed by 0.05 s on either side: a 0.3 s flight must still be in the air
    // at 0.25 s and have landed by 0.35 s.
    driver.advance(c.seconds - 0.05);
    EXPECT_LT(hiddenAt[top], 0) << "arrived early";
    driver.advance(0.1);
    ASSERT_GE(hiddenAt[top], 0) << "not arrived";
    EXPECT_NEAR(hiddenAt[top] - start, c.seconds, 0.04);
}

// The cases sit on both sides of each change: eight piles drop from 1.0 s to 0.3 s between level
// indexes 4 and 5, six piles between 8 and 9, while the cases of five piles and one pile expect
// 0.6 s.
INSTANTIATE_TEST_SUITE_P(PilesAndLevels, FlightTimes,
                         ::testing::Values(FlightCase{8, 4, 1.0}, FlightCase{8, 5, 0.3},
                                           FlightCase{6, 0, 1.0}, FlightCase{6, 8, 1.0},
                                           FlightCase{6, 9, 0.3}, FlightCase{5, 4, 0.6},
                                           FlightCase{5, 3, 0.6}, FlightCase{1, 0, 0.6}));

TEST_F(PlayerCashCollectorTest, TheLastPileInTheListLeavesFirst) {
    unload(8, 5);
    // Eight piles on level index 5 fly 0.3 s each, so one second covers the staggered launches and
    // the last flight.
    driver.advance(1.0);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"P7", "P6", "P5", "P4", "P3", "P2", "P1", "P0"}));
    for (const char* name : {"P0", "P7"}) {
        GameObject* pile = engine.find(name);
        EXPECT_EQ(pile, nullptr);  // hidden
    }
}

TEST_F(PlayerCashCollectorTest, PilesLeaveOnePerFrameAndTheLastFourSlower) {
    unload(8, 5);
    const auto launched = [&] {
        int n = 0;
        for (int i = 0; i < 8; ++i) {
            // A pile in flight is active and has no parent. A hidden pile is not found by name, so
            // adding the arrivals below does not count it twice.
            if (GameObject* p = engine.find(str("P", i)); p && !p->transform().parent()) ++n;
        }
        return n + static_cast<int>(arrivals.size());
    };
    EXPECT_EQ(launched(), 1);  // the first pile leaves at once
    std::vector<int> perFrame;
    // Eight frames at 60 a second last about 0.13 s, less than the 0.3 s flight, so the growth
    // comes from launches alone. The 0.01 s wait ends within one frame and another frame follows,
    // which gives one launch every second frame: the fifth on frame 5, the sixth on frame 7.
    for (int f = 0; f < 8; ++f) {
        driver.frames(1, 60);
        perFrame.push_back(launched());
    }
    // Four piles remain after the fourth launch: from then on 0.01 s plus a frame apart.
    EXPECT_EQ(perFrame, (std::vector<int>{2, 3, 4, 4, 5, 5, 6, 6}));
}

TEST_F(PlayerCashCollectorTest, TheDropOffPulsesAtEachLaunchAndSettlesAtEachArrival) {
    unload(2, 0);
    // Read before a frame has passed: the first launch happens inside the unload call and has
    // already enlarged the drop-off.
    EXPECT_FLOAT_EQ(dropOffParent->transform().localScale().x, 1.1f);
    driver.advance(0.7);
    EXPECT_NEAR(dropOffParent->transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(count("soundSource2.coin"), 2);
}

struct CompletionCase {
    int levelIndex;
    bool ratingPanel;
};

class Completion : public PlayerCashCollectorTest,
                   public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(Completion, AfterOneAndAHalfSecondsOfRealTimeTheLevelCompletesOrTheRatingPanelOpens) {
    const CompletionCase c = GetParam();
    unload(3, c.levelIndex);
    // The 1.5 s count from the last launch, which comes a few frames after the start. Nothing may
    // have happened at 1.4 s, and the outcome must be there at 1.65 s.
    driver.advance(1.4);
    EXPECT_FALSE(judge->IsAllDead);
    EXPECT_FALSE(ratingPanel->activeSelf());
    driver.advance(0.25);
    EXPECT_EQ(ratingPanel->activeSelf(), c.ratingPanel);
    // The two outcomes exclude each other: where the panel opens, the level must not be completed
    // as well.
    EXPECT_EQ(judge->IsAllDead, !c.ratingPanel);
    EXPECT_TRUE(collector->cashPiles.empty());
    EXPECT_FALSE(collector->unloading());
}

INSTANTIATE_TEST_SUITE_P(Levels, Completion,
                         ::testing::Values(CompletionCase{0, false}, CompletionCase{1, true},
                                           CompletionCase{2, false}, CompletionCase{7, false},
                                           CompletionCase{9, false}));

TEST_F(PlayerCashCollectorTest, AnEmptyListGoesStraightToTheCompletion) {
    unload(0, 4);
    // With no launch to wait for, the 1.5 s start at once, so the checks at 1.45 s and 1.55 s can
    // sit closer than in the cases with piles.
    driver.advance(1.45);
    EXPECT_FALSE(judge->IsAllDead);
    driver.advance(0.1);
    EXPECT_TRUE(judge->IsAllDead);
}

TEST_F(PlayerCashCollectorTest, TheCompletionFollowsRealTimeWhileTheGameIsHeld) {
    unload(1, 0);
    driver.frames(2);  // the last pile has left
    holdGame();
    driver.advance(1.6);
    EXPECT_TRUE(judge->IsAllDead);
}

TEST_F(PlayerCashCollectorTest, ADamagedLevelIndexUnloadsAndCompletesAsLevelZero) {
    const double start = engine.time().timeExact();
    // Index 12 is replaced by 0 and not by the nearest valid index: six piles take 1.0 s at index
    // 0 but 0.3 s at index 9, so the arrival time below tells the two apart.
    unload(6, 12);
    EXPECT_EQ(logLines.count("'BrindlecourtCurrentLevel' = 12 is outside 0 to 9"), 1);
    driver.advance(1.7);
    EXPECT_NEAR(hiddenAt[5] - start, 1.0, 0.04);
    EXPECT_TRUE(judge->IsAllDead);
}

TEST_F(PlayerCashCollectorTest, WithoutARatingPanelLevelOneStillCompletes) {
    // Level index 1 would open the panel. With the reference gone, the collector logs the lack and
    // takes the win step, so the run still ends.
    registry->rateUsPanel.reset();
    unload(2, 1);
    driver.advance(1.7);
    EXPECT_TRUE(judge->IsAllDead);
    EXPECT_EQ(logLines.count("no rating panel registered"), 1);
}

}  // namespace
}  // namespace bc::test
