// The store on the shipped Store screen: packs priced in videos and their stored counters, the
// dirt-bike and pizza-girl looks with their owned and in-use flags, the 50-coins video and the
// two free-cash buttons.

#include <gtest/gtest.h>

#include "menu/store_screen_world.h"
#include "platform/ui/image.h"

namespace bc::test {
namespace {

// Plays through the store on the shipped content by pressing entry buttons and answering the video
// request, then checks balance, stored flags and the look of the entry. A pack's price is a number
// of videos: each watched one raises a stored counter, and reaching the price grants the reward
// and restarts the count. Looks also pass through owned and in-use states, which an entry shows
// afresh when the store is reopened. Tests that need a nearly finished count store it before
// opening the screen.
class StoreTest : public StoreScreenWorld {
protected:
    Button& button(StoreItem& e) const { return *e.gameObject().getComponent<Button>(); }
    std::string sprite(StoreItem& e) const { return e.gameObject().getComponent<Image>()->sprite; }
    // Leaving the store and coming back.
    void revisit() {
        screen->setActive(false);
        open();
    }
};

TEST_F(StoreTest, EveryPackShowsItsRewardAndItsVideosInItsOwnEntry) {
    open();
    for (const Pack& p : profile->Packs) {
        // A pack's ID is its index in ItemsList, which is what ties a pack to its entry.
        StoreItem& e = *store->ItemsList[static_cast<size_t>(p.ID)];
        EXPECT_EQ(e.gameObject().name(), p.Name);
        EXPECT_EQ(e.currentPack, p.Type);
        EXPECT_EQ(e.price->text, str("0/", static_cast<int>(p.Price))) << p.Name;
        EXPECT_EQ(e.reward->text,
                  Controller::GetArrangeAmount(std::to_string(static_cast<int>(p.Value))));
    }
    EXPECT_EQ(store->cashText->text, "100");
}

TEST_F(StoreTest, AVideoPackCountsEachWatchedVideoPaysAtItsPriceAndStartsAgain) {
    const Pack& gold = pack(PackType::Gold_3);
    // The texts below, from 0/3 to 2/3, hold only for a price of three videos, so different
    // content stops the test here.
    ASSERT_EQ(gold.Price, 3);
    StoreItem& e = entry(PackType::Gold_3);
    open();
    // Refreshed again and again, as after coins-reward videos: one press still asks once.
    store->Refresh();
    store->Refresh();

    button(e).press();
    EXPECT_EQ(placement(), str("Gold_3Click_", e.index));
    profile->ActionVideo(false);
    // Waits well past the half second a reward takes, so a late count from the unwatched video
    // would show up.
    driver.advance(1);
    EXPECT_EQ(e.price->text, "0/3");
    for (const char* shown : {"1/3", "2/3"}) {
        button(e).press();
        watchVideo();
        EXPECT_EQ(e.price->text, shown);
    }
    EXPECT_EQ(profile->GetAdCounter(PackType::Gold_3), 2);
    // The count must survive both closing the screen and another refresh; no coins have been paid
    // for the two videos so far.
    revisit();
    store->Refresh();
    EXPECT_EQ(e.price->text, "2/3") << "the counter is stored";
    EXPECT_EQ(profile->Cash(), 100);

    // The third video brings the count to the price of 3: the pack's value is added to the 100
    // starting coins and the text returns to 0/3.
    button(e).press();
    watchVideo();
    EXPECT_EQ(profile->Cash(), 100 + static_cast<int>(gold.Value));
    EXPECT_EQ(e.price->text, "0/3");
    EXPECT_TRUE(e.CollectedCoins->activeSelf());
    EXPECT_EQ(profile->Xps(), 1) << "coins earned give no experience";
}

TEST_F(StoreTest, TheDirtBikeIsOwnedAndInUseWhenObtainedThenOwnedAndFreeToPutOn) {
    const Pack& bike = pack(PackType::DirtBike);
    StoreItem& e = entry(PackType::DirtBike);
    // One short of the price, so a single watched video completes the purchase.
    profile->SetAdCounter(PackType::DirtBike, static_cast<int>(bike.Price) - 1);
    open();
    EXPECT_TRUE(button(e).interactable);
    EXPECT_EQ(sprite(e), e.rewardedImage);
    EXPECT_TRUE(e.ButtonImage->activeSelf());

    button(e).press();
    EXPECT_EQ(placement(), str("DirtBikeClick_", e.index));
    watchVideo();
    EXPECT_EQ(profile->Cash(), 100 + static_cast<int>(bike.Value));
    EXPECT_TRUE(StoreItem::DirtBikeUnlock(engine));
    // Right after the purchase the button is disabled with the plain image; the choice to put the
    // bike on appears only on the next visit.
    EXPECT_FALSE(button(e).interactable);
    EXPECT_EQ(sprite(e), e.simpleImageImage);
    EXPECT_FALSE(e.price->gameObject().activeSelf());
    EXPECT_FALSE(e.ButtonImage->activeSelf());
    EXPECT_TRUE(skin->dirtBikeSkin->activeSelf()) << "put on as it is obtained";
    // Its counter shares the in-use flag's key: starting the count again takes it off.
    EXPECT_FALSE(PlayerSkinController::DirtBike(engine));

    revisit();
    // Owned but not in use: the button works again, and pressing it sets the in-use flag without a
    // video or a payment.
    EXPECT_TRUE(button(e).interactable);
    EXPECT_EQ(sprite(e), e.simpleImageImage);
    EXPECT_FALSE(e.ButtonImage->activeSelf());
    button(e).press();
    EXPECT_TRUE(PlayerSkinController::DirtBike(engine));
    EXPECT_TRUE(profile->isDirteBike());
    EXPECT_FALSE(button(e).interactable);
    EXPECT_EQ(profile->Cash(), 100 + static_cast<int>(bike.Value)) << "putting it on is free";

    revisit();
    EXPECT_FALSE(button(e).interactable) << "in use";
    EXPECT_EQ(sprite(e), e.selectedImage);
}

TEST_F(StoreTest, ThePizzaGirlIsOwnedAndWornOnceObtained) {
    const Pack& girl = pack(PackType::PizzaGirl);
    StoreItem& e = entry(PackType::PizzaGirl);
    profile->SetAdCounter(PackType::PizzaGirl, static_cast<int>(girl.Price) - 1);
    open();
    button(e).press();
    watchVideo();
    EXPECT_TRUE(StoreItem::GirlSkin(engine));
    // Unlike the dirt bike, the in-use flag is still set once the look is obtained, so the next
    // visit shows the entry as selected without another press.
    EXPECT_TRUE(PlayerSkinController::GirlSkin(engine));
    EXPECT_TRUE(skin->girlSkin->activeSelf());
    EXPECT_EQ(sprite(e), e.simpleImageImage);
    revisit();
    EXPECT_FALSE(button(e).interactable);
    EXPECT_EQ(sprite(e), e.selectedImage);
    EXPECT_TRUE(profile->isPizzaGirl());
}

TEST_F(StoreTest, TheFiftyCoinsVideoPaysEveryWatchedVideoAtOnce) {
    open();
    // This video is not tied to a pack, so the first entry serves as well as another.
    StoreItem& any = *store->ItemsList.front();
    for (int n = 1; n <= 3; ++n) {
        any.WatchVideo();
        EXPECT_EQ(placement(), "Gold50");
        profile->ActionVideo(true);
        // Checked with no time advanced: this reward skips the half second that packs wait for.
        EXPECT_EQ(profile->Cash(), 100 + 50 * n);
    }
    any.WatchVideo();
    profile->ActionVideo(false);
    // The unwatched fourth video adds nothing, so the balance stays at 100 + 3 * 50 = 250.
    EXPECT_EQ(profile->Cash(), 250);
}

TEST_F(StoreTest, TheOneTimeFreeCashPaysOnceAndStaysTaken) {
    open();
    ASSERT_TRUE(store->freeCashBtn_ShopMenu->press());
    // The 100 starting coins plus a gift of 300.
    EXPECT_EQ(profile->Cash(), 400);
    EXPECT_EQ(prefs.getInt("IsFreeCashTaken_Shop", 0), 1);
    EXPECT_FALSE(store->freeCashBtn_ShopMenu->interactable);
    EXPECT_FALSE(store->freeCashBtn_ShopMenu->press());
    EXPECT_TRUE(store->freeImgShop->activeSelf());
    EXPECT_TRUE(store->cash->activeSelf());

    // Enabled again by hand, so that only the stored flag can make Refresh disable it.
    store->freeCashBtn_ShopMenu->interactable = true;  // a fresh screen on the next visit
    store->Refresh();
    EXPECT_FALSE(store->freeCashBtn_ShopMenu->interactable);

    store->FreeCash(100);
    store->FreeCash(100);
    // 400 plus two gifts of 100: this path records its own flag but does not refuse a second call.
    EXPECT_EQ(profile->Cash(), 600) << "the other button is not limited";
    EXPECT_EQ(prefs.getInt("IsFreeCashTaken", 0), 1);
}

TEST_F(StoreTest, APackAddressingNoEntryIsLeftOutWithOneLine) {
    // Changed after the world is built but before the store opens, so the bad index is met while
    // the entries are being filled.
    profile->Packs.front().ID = 40;
    open();
    EXPECT_EQ(logLines.count("addresses no store entry"), 1);
}

}  // namespace
}  // namespace bc::test
