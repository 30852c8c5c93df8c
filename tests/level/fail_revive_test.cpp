// The fail panel: the revive countdown, the revive by video and the restart.

#include <gtest/gtest.h>

#include "data/global_constant.h"
#include "data/player_skin_controller.h"
#include "level/game_fail_manager.h"
#include "level/results_world.h"
#include "run/player_controller.h"

namespace bc::test {
namespace {

// Puts a fail manager on the fixture's fail panel, along with a rider and its wreck. Tests call
// crash(), let time pass, and answer the revive video through the profile's callback.
class FailReviveTest : public ResultsWorld {
protected:
    GameFailManager* fail = nullptr;
    Text* countdown = nullptr;
    Image* ring = nullptr;
    GameObject* offer = nullptr;
    GameObject* rider = nullptr;
    GameObject* wreck = nullptr;

    FailReviveTest() {
        engine.build([&] {
            Transform& at = failPanel->transform();
            fail = &failPanel->addComponent<GameFailManager>();
            offer = &object("objectToTurnOff", true, &at);
            // Countdown and ring are children of the offer, so hiding the offer takes both off the
            // screen.
            countdown = &label(engine, "countdownText", &offer->transform());
            ring = &object("image", true, &offer->transform()).addComponent<Image>();
            fail->countdownText = countdown;
            fail->image = ring;
            fail->objectToTurnOff = offer;
            fail->failedScreen = failPanel;
            fail->gamePlayScreen = gameplayScreen;

            rider = &engine.createObject("Rider");
            PlayerController& controller = rider->addComponent<PlayerController>();
            wreck = &object("Wreck", false);
            // The revive has to find the wreck through the controller in order to hide it again.
            controller.deathObject = wreck;
            registry->playerController = controller;
        });
        // One frame runs before the test body, so the crash happens in a scene that is already
        // going.
        driver.frames(1);
    }

    // The crash: the rider gives way to its wreck and the fail step opens the panel.
    void crash() {
        rider->setActive(false);
        wreck->setActive(true);
        flow->Die();
    }
};

TEST_F(FailReviveTest, CountdownStartsAtTenAndReadsFiveWithTheRingAtPointFiveFour) {
    crash();
    driver.frames(1);
    EXPECT_EQ(countdown->text, "10");
    EXPECT_NEAR(ring->fillAmount(), 1.0f, 0.01f);
    // The frame already run is subtracted so that 4.6 s have passed in total. That leaves 5.4 of
    // 10 s: the text reads "5", not rounded up, and the ring stands at 5.4 / 10 = 0.54.
    driver.advance(4.6 - driver.frameSeconds(0));
    EXPECT_EQ(countdown->text, "5");
    EXPECT_NEAR(ring->fillAmount(), 0.54f, 0.002f);
    EXPECT_TRUE(offer->activeSelf());
}

TEST_F(FailReviveTest, CountdownEndHidesTheOfferAndEmptiesTheRing) {
    crash();
    driver.advance(10.1);
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_EQ(ring->fillAmount(), 0.0f);
    // The last step can overshoot, so the time left may end slightly negative, while the ring must
    // be exactly 0.
    EXPECT_LE(fail->timeLeft, 0.0f);
    EXPECT_EQ(countdown->text, "0") << "the last step may dip below 0; it reads 0";
}

TEST_F(FailReviveTest, ReopeningRestartsTheCountdownAndOffersTheReviveAgain) {
    crash();
    driver.advance(11);
    ASSERT_FALSE(offer->activeSelf());
    failPanel->setActive(false);
    // Closing and showing the panel again is the whole reset; the next two checks run before any
    // frame does.
    failPanel->setActive(true);
    EXPECT_EQ(fail->timeLeft, fail->countdownDuration);
    EXPECT_TRUE(offer->activeSelf());
    driver.frames(1);
    EXPECT_EQ(countdown->text, "10");
}

TEST_F(FailReviveTest, CountdownRunsOnGameTime) {
    crash();
    driver.frames(1);
    holdGame();
    // Five seconds go by with the game held; a countdown on real time would read about 5 here.
    driver.advance(5);
    EXPECT_EQ(countdown->text, "10");
    EXPECT_TRUE(offer->activeSelf());
}

TEST_F(FailReviveTest, WatchedVideoRevivesTheRiderHalfASecondLaterAndTheLevelStaysEnded) {
    crash();
    driver.advance(3);
    fail->ReviveButton();
    EXPECT_EQ(placement(), "ReviveButton");
    // Holding the game before the video ends shows that the delay before the revive runs on real
    // time.
    holdGame();
    watchVideo();
    // 0.4 s and then 0.6 s after the video bracket the half-second delay: nothing may change at
    // the first, everything must have at the second.
    driver.advance(0.4);
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_FALSE(rider->activeSelf());
    driver.advance(0.2);
    EXPECT_TRUE(rider->activeSelf());
    EXPECT_FALSE(wreck->activeSelf());
    EXPECT_FALSE(failPanel->activeSelf());
    EXPECT_TRUE(gameplayScreen->activeSelf());
    // The revive swaps objects and panels but does not restart the level: the state and the
    // game-over flag stay as the crash left them.
    EXPECT_EQ(flow->currentGameState, GameState::GameEnd);
    EXPECT_TRUE(GlobalConstant::IsGameOver);
}

TEST_F(FailReviveTest, VideoEndingAfterTheCountdownStillRevives) {
    crash();
    fail->ReviveButton();
    // Twelve seconds outlast the ten-second countdown, so the offer is gone; the request made
    // before that must still count.
    driver.advance(12);
    ASSERT_FALSE(offer->activeSelf());
    watchVideo();
    driver.advance(0.6);
    EXPECT_TRUE(rider->activeSelf());
    EXPECT_TRUE(gameplayScreen->activeSelf());
}

TEST_F(FailReviveTest, UnwatchedVideoChangesNothingAndOneVideoRevivesOnce) {
    crash();
    fail->ReviveButton();
    // An unwatched video does not use up the request: the watched one below revives without
    // another press of the button.
    profile->ActionVideo(false);
    driver.advance(1);
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_FALSE(rider->activeSelf());
    // Just over one second has passed, so about 9 of the 10 must be left; a countdown that was
    // stopped or restarted would also pass.
    EXPECT_GT(fail->timeLeft, 8.0f) << "the countdown goes on";

    watchVideo();
    driver.advance(0.6);
    ASSERT_TRUE(rider->activeSelf());

    // A second crash; the broker repeating the old callback brings nobody back.
    crash();
    watchVideo();
    // Waits beyond the half-second delay, so a revive that was merely late would show up too.
    driver.advance(1);
    EXPECT_FALSE(rider->activeSelf());
    EXPECT_TRUE(failPanel->activeSelf());

    // A new request does.
    fail->ReviveButton();
    watchVideo();
    driver.advance(0.6);
    EXPECT_TRUE(rider->activeSelf());
}

TEST_F(FailReviveTest, ReviveWithoutARiderStillReturnsToTheGame) {
    // Clears the registry's reference alone; the rider object still exists, so crash() works as
    // usual.
    registry->playerController.reset();
    crash();
    fail->ReviveButton();
    watchVideo();
    driver.advance(0.6);
    EXPECT_EQ(logLines.count("no rider"), 1);
    EXPECT_TRUE(gameplayScreen->activeSelf());
}

TEST_F(FailReviveTest, RestartShowsTheDeathInterstitialReplaysAndDropsTheBonusSkin) {
    for (bool withAds : {true, false}) {
        // The second round runs with the interstitial hook empty: restarting must skip the ad and
        // still do the rest.
        if (!withAds) later.adsManagerShowInterstitial = nullptr;
        // Set again in each round, since the restart of the round before has cleared it.
        PlayerSkinController::SetSpooderMan(engine, true);
        laterCalls->clear();
        crash();
        fail->Restart();
        EXPECT_EQ(callsWith("Interstitial"),
                  withAds ? std::vector<std::string>{"AdsManager.ShowInterstitial Death"}
                          : std::vector<std::string>{});
        EXPECT_TRUE(loaderSentHome()) << withAds;
        EXPECT_FALSE(PlayerSkinController::SpooderMan(engine)) << withAds;
        // Puts the loader back as it was; otherwise the second round would find it already sent
        // home and pass without a restart.
        loader->gameObject().setActive(false);
        loader->target = "Elsewhere";
    }
}

TEST_F(FailReviveTest, CountdownWithoutLengthClosesTheOfferAndSaysSoOnce) {
    // Changed before the crash because opening the panel takes the countdown's length from here.
    fail->countdownDuration = 0;
    crash();
    // Several frames, to show that the complaint is logged once and not on each update.
    driver.frames(5);
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_EQ(ring->fillAmount(), 0.0f);
    EXPECT_EQ(logLines.count("not a positive time"), 1);
}

}  // namespace
}  // namespace bc::test
