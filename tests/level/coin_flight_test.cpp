// The coin flight on the screen: the pop, the coins flying one after the other to the cash
// counter, each put away with a chime and a buzz, the flight hiding itself after the
// second-to-last arrival, and a fresh start at every showing.

#include <gtest/gtest.h>

#include "level/cash_collection_controll.h"
#include "level/save_coin_starting_pos.h"
#include "platform/ui/text.h"
#include "run/delivery_world.h"
#include "run/main_control_event_listner.h"

namespace bc::test {
namespace {

// Builds a coin flight that is still hidden. Each test starts it by activating `flight`, moves
// time with the driver, and reads the coins' active flags and the recorded sound and buzz calls.
class CoinFlightTest : public DeliveryWorld {
protected:
    GameObject* flight = nullptr;
    CashCollectionControll* controll = nullptr;
    GameObject* counterParent = nullptr;
    std::vector<GameObject*> coins;
    Text* cashText = nullptr;

    void makeFlight(int coinCount, bool notScaleUp = false) {
        engine.build([&] {
            GameObject& screen = engine.createObject("GamePlayScreen");
            auto& area = screen.addComponent<MainControlEventListner>();
            cashText = &engine.createObject("cashText", &screen.transform()).addComponent<Text>();
            area.cashText = cashText;
            registry->_mainControlEventListner = area;

            counterParent = &engine.createObject("CashCounter");
            // Set well away from the flight at the origin, so the coins have a real distance to
            // cover.
            counterParent->transform().setPosition({300, 20, 0});
            // Coins aim at this child, while the pulse shows on the parent's scale, which is what
            // the pulse test reads.
            GameObject& counter =
                engine.createObject("TargetPosition", &counterParent->transform());
            flight = &engine.createObject("CollectedCoins");
            flight->transform().setPosition({0, 0, 0});
            controll = &flight->addComponent<CashCollectionControll>();
            controll->TargetPosition = counter;
            controll->IsNotScaleUp = notScaleUp;
            for (int i = 0; i < coinCount; ++i) {
                GameObject& coin = engine.createObject(str("Coin", i), &flight->transform());
                // Every coin gets its own place, coin 3 at (30, 5, 0), so a coin returned to
                // another's start is noticed.
                coin.transform().setLocalPosition({10.0f * static_cast<float>(i), 5, 0});
                coin.visual() = {Shape::Quad, {20, 20, 1}, {1, 0.85f, 0.1f, 1}, "coin"};
                coin.addComponent<SaveCoinStartingPos>();
                // Coins start hidden, so finding them active later proves that showing the flight
                // turned them on.
                coin.setActive(false);
                coins.push_back(&coin);
            }
            flight->setActive(false);
        });
    }

    // Counts each coin's own flag, which stays set when just the parent flight is hidden.
    int coinsShown() const {
        int n = 0;
        for (GameObject* c : coins) n += c->activeSelf() ? 1 : 0;
        return n;
    }
};

class PopScale : public CoinFlightTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PopScale, CoinsPopToTwiceTheirSizeUnlessTheFlightSaysNot) {
    const bool notScaleUp = GetParam();
    makeFlight(3, notScaleUp);
    // Starting at 0.2 shows that the final size is absolute: 2.0 or 1.0, neither of them a scale
    // the coin already had.
    for (GameObject* c : coins) c->transform().setLocalScale(Vec3::one() * 0.2f);
    flight->setActive(true);
    // Late enough for the pop to be finished, early enough that none of the three coins has been
    // put away.
    driver.advance(0.55);
    for (GameObject* c : coins) {
        EXPECT_NEAR(c->transform().localScale().x, notScaleUp ? 1.0f : 2.0f, 1e-4f) << c->name();
        EXPECT_TRUE(c->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, PopScale, ::testing::Bool());

TEST_F(CoinFlightTest, TenCoinsArriveOneByOneAndTheFlightHidesAfterTheNinthArrival) {
    makeFlight(10);
    profile->SetCash(12345);
    flight->setActive(true);
    driver.advance(0.1);
    EXPECT_EQ(coinsShown(), 10);
    EXPECT_EQ(cashText->text, "12,345");

    driver.advance(1.45);  // the first coins have reached the counter
    // About 1.55 s in, the exact number of arrivals is left open; the test fixes just that some
    // but not all have landed.
    const int shownMidway = coinsShown();
    EXPECT_GT(shownMidway, 1);
    EXPECT_LT(shownMidway, 10);
    EXPECT_FALSE(coins[0]->activeSelf());  // put away in order
    EXPECT_TRUE(coins[9]->activeSelf());
    EXPECT_TRUE(flight->activeSelf());
    // One chime per coin put away: with 6 still shown there must have been 4.
    EXPECT_EQ(count("soundSource2.coin"), 10 - shownMidway);

    driver.advance(1.0);
    EXPECT_FALSE(flight->activeSelf());
    EXPECT_TRUE(coins[9]->activeSelf());  // put away with the whole flight
    // The arrival counter stops at 9, yet chimes and buzzes reach 10: the last coin sounds
    // although its own flag is never cleared.
    EXPECT_EQ(controll->index2, 9);
    EXPECT_EQ(count("soundSource2.coin"), 10);
    EXPECT_EQ(count("Vibrate 3"), 10);
    for (size_t i = 0; i < coins.size(); ++i) {
        // After the flight each coin must be back at its starting place, or the next showing would
        // begin at the counter.
        EXPECT_EQ(coins[i]->transform().localPosition(),
                  (Vec3{10.0f * static_cast<float>(i), 5, 0}));
    }
}

TEST_F(CoinFlightTest, EachArrivalPulsesTheCounter) {
    makeFlight(4);
    flight->setActive(true);
    bool pulsed = false;
    // Checks after each single frame because a pulse is short and a longer step could jump over
    // it; 120 frames bound the search.
    for (int f = 0; f < 120 && !pulsed; ++f) {
        driver.frames(1, 60);
        pulsed = counterParent->transform().localScale().x > 1.05f;
    }
    EXPECT_TRUE(pulsed);
    driver.advance(2.0);
    // Four pulses must leave no growth behind, so the scale has to settle at 1 again.
    EXPECT_NEAR(counterParent->transform().localScale().x, 1.0f, 1e-5f);
}

TEST_F(CoinFlightTest, ShowingTheFlightAgainStartsAfresh) {
    makeFlight(5);
    flight->setActive(true);
    driver.advance(1.45);
    flight->setActive(false);  // hidden mid-flight
    // The interrupted flight may already have chimed, so the second one is measured as a
    // difference.
    const int soundsBefore = count("soundSource2.coin");

    flight->setActive(true);
    // Read before any frame runs: the counters must be reset by the activation itself.
    EXPECT_EQ(controll->index, 0);
    EXPECT_EQ(controll->index1, 0);
    EXPECT_EQ(controll->index2, 0);
    driver.advance(3.0);
    EXPECT_FALSE(flight->activeSelf());
    // Steps left over from the interrupted flight would push this above 5.
    EXPECT_EQ(count("soundSource2.coin") - soundsBefore, 5);
}

// With a single coin there is no second-to-last arrival to wait for, yet the flight must still
// hide and chime once.
TEST_F(CoinFlightTest, OneCoinIsPutAwayWithTheFlight) {
    makeFlight(1);
    flight->setActive(true);
    driver.advance(2.0);
    EXPECT_FALSE(flight->activeSelf());
    EXPECT_EQ(count("soundSource2.coin"), 1);
}

}  // namespace
}  // namespace bc::test
