// The coins reward that takes three watched videos: the count towards it, what the dialog says
// after each video, the payment on the third, the failed video, and the store list refresh.

#include <gtest/gtest.h>

#include "menu/coins_reward_message.h"
#include "menu/main_menu_world.h"

namespace bc::test {
namespace {

// Each test builds its own menu with makeMenu(), since values such as the stored count have to be
// in the profile before the menu is created.
class MainMenuCoinsRewardTest : public MainMenuWorld {
protected:
    // One watched video for `amount`, and the half second until it counts.
    void watchVideo(int amount) {
        // The request has to come first: it stores the placement and the amount, and
        // ActionVideo(true) then plays the part of the ad callback reporting success. The 0.6 s
        // step runs past the half second delay, so the count, the balance and the dialog are
        // settled when this returns.
        menu().WatchMultipleVideosForCoins(amount);
        profile->ActionVideo(true);
        driver.advance(0.6);
    }
};

TEST(CoinsRewardMessageTest, SaysWhatIsLeftOrWhatWasPaidWithTheAmountInRed) {
    EXPECT_EQ(coinsRewardProgressMessage(2, 500),
              "You just need to watch 2 Ads to get <color=\"red\">500</color> Coins");
    EXPECT_EQ(coinsRewardPaidMessage(500), "You just get <color=\"red\">500</color> Coins");
}

TEST_F(MainMenuCoinsRewardTest, ThreeWatchedVideosPayTheAmountAndStartTheCountAgain) {
    makeMenu();
    struct Step {
        int counter;
        int cash;
        const char* message;
    };
    // Each row is the state after one more video in the same menu. From 100, two videos only move
    // the counter, the third adds 500 for 600 and resets the counter to 0, and the fourth starts a
    // new round at 1.
    for (const Step& s : {
             Step{1, 100, "You just need to watch 2 Ads to get 500 Coins"},
             Step{2, 100, "You just need to watch 1 Ads to get 500 Coins"},
             Step{0, 600, "You just get 500 Coins"},
             Step{1, 600, "You just need to watch 2 Ads to get 500 Coins"},
         }) {
        // Hidden before each video, so a shown dialog can only come from this one and not from the
        // step before.
        dialog->Hide();
        watchVideo(500);
        EXPECT_EQ(placement(), "Gold500");
        EXPECT_EQ(profile->GoldAdCounter(), s.counter) << s.message;
        EXPECT_EQ(profile->Cash(), s.cash) << s.message;
        EXPECT_TRUE(dialogShown()) << s.message;
        EXPECT_EQ(dialogTitle->text, "Congratulation !");
        EXPECT_EQ(dialogMsg->plainText(), s.message);
        EXPECT_EQ(dialogButton->text, "CLAIM");
    }
    EXPECT_EQ(ui.goldText->text, "600");
    EXPECT_EQ(ui.cashText->text, "600") << "both labels show the one balance";
    // Four videos give four refreshes, so the store list is refreshed after each counted video and
    // not only after the payment.
    EXPECT_EQ(storeRefreshes, 4);
    EXPECT_EQ(profile->Xps(), 1) << "coins earned give no experience";
}

TEST_F(MainMenuCoinsRewardTest, TheVideoCountsHalfASecondAfterItsCallbackInRealTime) {
    makeMenu();
    menu().WatchMultipleVideosForCoins(500);
    holdGame();
    profile->ActionVideo(true);
    // 0.4 s is short of the half second and the further 0.2 s makes 0.6 s, while the game is held
    // throughout. A delay on game time would never run out here.
    driver.advance(0.4);
    EXPECT_EQ(profile->GoldAdCounter(), 0);
    EXPECT_FALSE(dialogShown());
    driver.advance(0.2);
    EXPECT_EQ(profile->GoldAdCounter(), 1);
    EXPECT_TRUE(dialogShown());
}

TEST_F(MainMenuCoinsRewardTest, AFailedVideoSaysSoAndDoesNotCount) {
    // With two videos already counted, one more success would pay. A failure wrongly taken as a
    // success would therefore show in the counter and in the balance.
    profile->SetGoldAdCounter(2);
    makeMenu();
    menu().WatchMultipleVideosForCoins(500);
    profile->ActionVideo(false);
    driver.advance(1);
    EXPECT_EQ(profile->GoldAdCounter(), 2);
    EXPECT_EQ(profile->Cash(), 100);
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(dialogTitle->text, "Video Not Available");
    EXPECT_EQ(dialogMsg->text, "Check your internet connection and try again .");
    EXPECT_EQ(dialogButton->text, "OK");
    EXPECT_EQ(storeRefreshes, 0);
}

TEST_F(MainMenuCoinsRewardTest, VideosForDifferentAmountsCountTogetherAndTheLastAmountPays) {
    makeMenu();
    watchVideo(100);
    watchVideo(200);
    watchVideo(300);
    // Only the last amount is paid: 100 + 300 = 400. Paying the sum of the three would give 700.
    EXPECT_EQ(profile->Cash(), 400);
    EXPECT_EQ(profile->GoldAdCounter(), 0);
}

TEST_F(MainMenuCoinsRewardTest, ADamagedStoredCountStartsAgainAndABadAmountIsRefused) {
    profile->SetGoldAdCounter(-7);
    makeMenu();
    // The -7 is taken as 0, so this video makes the count 1 and leaves two to watch.
    watchVideo(500);
    EXPECT_EQ(profile->GoldAdCounter(), 1);
    EXPECT_EQ(dialogMsg->plainText(), "You just need to watch 2 Ads to get 500 Coins");
    EXPECT_EQ(logLines.count("'GoldAdCounter' = -7 is outside 0 to 2"), 1);

    for (int amount : {0, -50}) {
        prefs.deleteKey(Controller::kRewardedAdPlacementKey);
        menu().WatchMultipleVideosForCoins(amount);
        EXPECT_EQ(placement(), "<none>") << amount;
    }
    EXPECT_EQ(logLines.count("is not a reward; no video requested"), 2);
}

TEST_F(MainMenuCoinsRewardTest, AVideoThatEndsAfterTheMenuIsGoneIsDropped) {
    makeMenu();
    menu().WatchMultipleVideosForCoins(500);
    engine.destroy(ui.menu->gameObject());
    // The frame separates the destruction from the callback, so the video ends when the menu is
    // already gone.
    driver.frames(1);
    profile->ActionVideo(true);
    driver.advance(1);
    EXPECT_EQ(profile->GoldAdCounter(), 0);
}

}  // namespace
}  // namespace bc::test
