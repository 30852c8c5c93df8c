// The item shop on the shipped Store screen: what a fresh profile wears, taps on free,
// video-locked and other items, the 250-cash random unlock with its 20 flashes, the free-cash
// video, and stored choices that name no item.

#include <gtest/gtest.h>

#include "menu/store_screen_world.h"
#include "platform/engine/transform.h"

namespace bc::test {
namespace {

using content::UnlockKind;

// Drives the shop through taps, tab changes and videos, and checks what each leaves in the item
// flags, the stored preferences, the cash and the look on the rider. Tab 0 holds the rider skins,
// of kind Primary with keys ending in "BasicItem"; tab 1 holds the bikes, of kind Secondary with
// keys ending in "SecondaryItem". Stored values are put in place before open() or a tab change, so
// that the screen picks them up. The last two tests use the bonus offer and never open the shop.
class ItemShopTest : public StoreScreenWorld {
protected:
    // Counts the items of one kind that the random unlock can still win. Comparing it before and
    // after a run shows that exactly one was taken.
    int lockedRandomItems(MyItems type) const {
        int n = 0;
        for (const auto& i : shop->shopItems) {
            n += i->itemType == type && i->IsCashLock && !i->IsUnlocked ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ItemShopTest, AFreshProfileWearsItemZeroOnItemEighteen) {
    open();
    EXPECT_TRUE(item(0).IsEquipped);
    EXPECT_TRUE(item(0).SelectedImage->activeSelf());
    EXPECT_EQ(prefs.getInt("SelectedBasicItem", -1), 0);
    // -1 is only the fallback given to getInt, so this means the key has not been written.
    EXPECT_EQ(prefs.getInt("SelectedSecondaryItem", -1), -1) << "the bikes are not shown yet";
    // Showing the bikes' tab is what stores the bike choice; opening the screen alone did not.
    shop->OnClickMenu(1);
    driver.frames(1);
    EXPECT_TRUE(item(18).IsEquipped);
    EXPECT_EQ(prefs.getInt("SelectedSecondaryItem", -1), 18) << "found equipped at start";
    shop->OnClickMenu(0);
    EXPECT_TRUE(shows(0));
    EXPECT_TRUE(shows(18));
    EXPECT_TRUE(shop->GunArray[0]->activeSelf()) << "the preview of the highlighted item";
    EXPECT_EQ(item(0).bikeText->text, item(0).nameofBike);
}

TEST_F(ItemShopTest, AVideoLockedItemCountsItsVideosThenUnlocksAndEquipsItself) {
    int locked = -1;  // the first rider skin that takes three videos
    // `locked < 0` keeps the first match. A price of three gives the partial counts 1/3 and 2/3 to
    // check before the unlock.
    for (const auto& i : shop->shopItems) {
        if (locked < 0 && i->IsWatchVideoLock && i->price == 3 && i->itemType == MyItems::Primary)
            locked = i->ItemIndex;
    }
    ASSERT_GE(locked, 0);
    ShopItem& it = item(locked);
    // Cash is plentiful, so an unchanged 1000 at the end proves that none was taken.
    profile->SetCash(1000);
    open();
    ASSERT_FALSE(it.IsUnlocked);
    EXPECT_TRUE(it.LockImage->activeSelf());
    EXPECT_FALSE(it.IconImage->activeSelf());
    EXPECT_EQ(it.PriceText->text, str("0/", it.price));

    for (int watched = 1; watched <= it.price; ++watched) {
        it.OnClickItem();
        EXPECT_EQ(placement(), str("ShopItem", locked, "Unlock"));
        // The refused video is tried once, at count zero. It uses up the request, so the item has
        // to be tapped again before a video can count.
        if (watched == 1) {
            profile->ActionVideo(false);  // not watched: nothing counts
            driver.advance(1);
            EXPECT_EQ(it.PriceText->text, str("0/", it.price));
            it.OnClickItem();
        }
        watchVideo();
        EXPECT_EQ(it.PriceText->text, str(watched, "/", it.price));
        // False at 1/3 and 2/3, true at 3/3: the last video unlocks and equips without a further
        // tap.
        EXPECT_EQ(it.IsUnlocked, watched == it.price) << watched;
    }
    EXPECT_EQ(prefs.getInt(str("ShopItemUnlocked", locked), 0), 1);
    EXPECT_EQ(prefs.getInt("EquippedBasicItem", -1), locked);
    EXPECT_EQ(prefs.getInt("SelectedBasicItem", -1), locked);
    EXPECT_FALSE(it.LockImage->activeSelf());
    EXPECT_TRUE(it.IconImage->activeSelf());
    EXPECT_TRUE(shows(locked));
    EXPECT_FALSE(shows(0));
    EXPECT_EQ(profile->Cash(), 1000) << "videos cost nothing";
}

TEST_F(ItemShopTest, ChoosingAnItemTakesOffTheStoresLookOfItsKind) {
    // A free bike is equipped by the tap itself, with no video or payment in between.
    const int bike = firstItem(UnlockKind::Free, MyItems::Secondary);
    PlayerSkinController::SetGirlSkin(engine, true);
    PlayerSkinController::SetDirtBike(engine, true);
    // Setting the two flags does not by itself dress the rider here; this call applies them before
    // the screen opens.
    skin->PlayerChange();
    open();
    ASSERT_TRUE(skin->girlSkin->activeSelf());
    ASSERT_TRUE(skin->dirtBikeSkin->activeSelf());

    item(0).OnClickItem();
    EXPECT_FALSE(PlayerSkinController::GirlSkin(engine));
    EXPECT_FALSE(skin->girlSkin->activeSelf());
    EXPECT_TRUE(shows(0));
    EXPECT_TRUE(PlayerSkinController::DirtBike(engine)) << "a rider skin leaves the bike alone";

    // The rider tap left the bike flag set, so clearing it now can only come from choosing a bike.
    shop->OnClickMenu(1);
    item(bike).OnClickItem();
    EXPECT_FALSE(PlayerSkinController::DirtBike(engine));
    EXPECT_FALSE(skin->dirtBikeSkin->activeSelf());
    EXPECT_EQ(prefs.getInt("EquippedSecondaryItem", -1), bike);
}

TEST_F(ItemShopTest, TheRandomUnlockTakesExactly250) {
    struct Case {
        int cash;
        bool allowed;
    };
    open();
    // The two sides of the price: 250 is just enough and 249 is one short.
    for (const Case c : {Case{250, true}, Case{249, false}}) {
        // Wipes the item won in the first pass, so both cases start from the same locked set. The
        // cash is set after the wipe, and the tab change then refreshes the items and the button.
        prefs.deleteAll();
        profile->SetCash(c.cash);
        shop->OnClickMenu(0);
        ASSERT_TRUE(shop->RandomUnlockBtn->gameObject().activeSelf());
        EXPECT_EQ(shop->RandomUnlockBtn->interactable, c.allowed) << c.cash;
        const int before = lockedRandomItems(MyItems::Primary);
        EXPECT_EQ(shop->RandomUnlockBtn->press(), c.allowed);
        if (!c.allowed) continue;

        EXPECT_FALSE(shop->RandomUnlockBtn->interactable) << "disabled while it runs";
        int flashes = 0;
        bool wasLit = false;
        // Ends on the frame in which the cash changes; the limit of 200 keeps a payment that never
        // comes from hanging the test.
        for (int frame = 0; frame < 200 && profile->Cash() == c.cash; ++frame) {
            bool lit = false;
            for (const auto& i : shop->shopItems)
                lit = lit || (i->IsCashLock && !i->IsUnlocked && i->SelectedImage->activeSelf());
            // Counts only changes from dark to lit: off, on, on, off, on gives two. Flashes with
            // no dark frame between them merge into one, hence the range below instead of an exact
            // twenty.
            flashes += lit && !wasLit ? 1 : 0;
            wasLit = lit;
            driver.frames(1);
        }
        EXPECT_GE(flashes, 1);
        EXPECT_LE(flashes, ShopController::kRandomUnlockFlashes);
        EXPECT_EQ(profile->Cash(), 0);
        EXPECT_EQ(lockedRandomItems(MyItems::Primary), before - 1);
        const int won = prefs.getInt("EquippedBasicItem", -1);
        // The winner must be one of the cash-locked items; a fresh profile's item zero would not
        // pass.
        EXPECT_TRUE(item(won).IsCashLock && item(won).IsUnlocked) << won;
        EXPECT_TRUE(shows(won));
        EXPECT_TRUE(shop->Confetti->activeSelf());
        EXPECT_FALSE(shop->RandomUnlockBtn->interactable) << "0 left";
        driver.advance(1.6);
        EXPECT_FALSE(shop->Confetti->activeSelf());
        EXPECT_EQ(profile->Xps(), 1) << "no experience for it";
    }
}

TEST_F(ItemShopTest, TheRandomUnlockRunsTwentyFlashesOfATenthBeforePaying) {
    profile->SetCash(600);
    open();
    shop->OnClickMenu(0);
    // Called directly, not through the button. 600 cash pays for one run and leaves 350, enough
    // for another, so the button must be enabled again afterwards.
    shop->OnClickRandomPurchaseBtn();
    driver.advance(1.0);
    shop->OnClickMenu(1);  // a tab change while it runs collects the other tab's candidates
    // 1.0 + 0.9 = 1.9 s, just short of twenty waits of 0.1 s, so nothing is paid yet.
    driver.advance(0.9);
    EXPECT_EQ(profile->Cash(), 600);
    // The total of 2.5 s leaves half a second for overruns: at 60 frames a second, twenty waits
    // overrun by at most 20/60 = 0.33 s.
    driver.advance(0.6);  // each wait ends on the first frame past its tenth
    EXPECT_EQ(profile->Cash(), 350);
    EXPECT_TRUE(shop->RandomUnlockBtn->interactable);
    const int won = prefs.getInt("EquippedBasicItem", -1);
    EXPECT_EQ(item(won).itemType, MyItems::Primary) << "the winner was drawn on the rider tab";
}

TEST_F(ItemShopTest, TakingTheLastCandidateHidesTheButton) {
    int last = -1;
    for (const auto& i : shop->shopItems) {
        if (i->itemType != MyItems::Secondary || !i->IsCashLock) continue;
        // Each new match unlocks the one found before it, so of candidates a, b and c the first
        // two are unlocked and c alone stays locked.
        if (last >= 0) prefs.setInt(str("ShopItemUnlocked", last), 1);
        last = i->ItemIndex;
    }
    ASSERT_GE(last, 0);
    profile->SetCash(1000);
    open();
    shop->OnClickMenu(1);
    ASSERT_TRUE(shop->RandomUnlockBtn->gameObject().activeSelf());
    shop->RandomUnlockBtn->press();
    // Hidden as soon as the run starts, before the last item is unlocked.
    EXPECT_FALSE(shop->RandomUnlockBtn->gameObject().activeSelf());
    driver.advance(2.6);
    EXPECT_TRUE(item(last).IsUnlocked);
    EXPECT_EQ(prefs.getInt("EquippedSecondaryItem", -1), last);
    shop->OnClickMenu(0);
    EXPECT_TRUE(shop->RandomUnlockBtn->gameObject().activeSelf()) << "riders are still to win";
    shop->OnClickMenu(1);
    EXPECT_FALSE(shop->RandomUnlockBtn->gameObject().activeSelf());

    const int cash = profile->Cash();
    // The direct call gets past the hidden button, so the shop itself must refuse. Cash stays at
    // 1000 - 250 = 750.
    shop->OnClickRandomPurchaseBtn();  // nothing left to win: nothing happens
    driver.advance(2.6);
    EXPECT_EQ(profile->Cash(), cash);
    // Exactly one line: the successful run before it logged none.
    EXPECT_EQ(logLines.count("no locked item left to win"), 1);
}

TEST_F(ItemShopTest, FreeCashPaysItsAmountAfterAWatchedVideo) {
    profile->SetCash(200);
    open();
    shop->OnClickMenu(0);
    // 200 is below the 250 price. The later payment to 350 must enable the button without another
    // tab change.
    ASSERT_FALSE(shop->RandomUnlockBtn->interactable);
    shop->OnGetFreeCash(150);
    EXPECT_EQ(placement(), "FreeCash150");
    profile->ActionVideo(false);
    driver.advance(1);
    EXPECT_EQ(profile->Cash(), 200);
    // The refused video ended the first request, so the cash is asked for again.
    shop->OnGetFreeCash(150);
    watchVideo();
    EXPECT_EQ(profile->Cash(), 350);
    EXPECT_TRUE(shop->RandomUnlockBtn->interactable);
    EXPECT_TRUE(shop->freeCashButton->activeSelf());
    EXPECT_EQ(profile->Xps(), 1);
}

TEST_F(ItemShopTest, AStoredChoiceNamingNoItemIsRepairedWithOneLine) {
    // Three kinds of bad value: an index beyond the items, an index of the wrong kind, and a video
    // count above the price.
    prefs.setInt("SelectedBasicItem", 99);
    prefs.setInt("EquippedSecondaryItem", 5);  // a rider skin, not a bike
    const int video = firstItem(UnlockKind::Video, MyItems::Primary);
    prefs.setInt(str("ShopItem", video, "AdsWatched"), 99);
    open();
    EXPECT_EQ(item(video).PriceText->text, str("0/", item(video).price));
    // The count is reset to zero in storage as well as on the label, not clamped to the price,
    // which would have unlocked the item.
    EXPECT_EQ(prefs.getInt(str("ShopItem", video, "AdsWatched"), -1), 0);
    EXPECT_FALSE(item(video).IsUnlocked) << "a damaged count unlocks nothing";
    shop->OnClickMenu(0);
    // Both tabs are visited so that both choices are looked up. Each falls back to its kind's
    // default, 0 for riders and 18 for bikes, with one log line per key.
    shop->OnClickMenu(1);
    EXPECT_EQ(prefs.getInt("SelectedBasicItem", -1), 0);
    EXPECT_EQ(logLines.count("'SelectedBasicItem' = 99"), 1);
    EXPECT_EQ(prefs.getInt("EquippedSecondaryItem", -1), 18);
    EXPECT_EQ(logLines.count("'EquippedSecondaryItem' = 5"), 1);
    EXPECT_TRUE(item(18).IsEquipped);
}

TEST_F(ItemShopTest, AnOutfitGrantedQuietlyIsOwnedShownAndWearable) {
    const int outfit = loaded.content->progression.santa;
    // Runs before open(), so the grant has to reach the screen through the stored keys.
    item(outfit).SetItemUnlock(false);  // as the progression panel grants it
    EXPECT_EQ(prefs.getInt(str("ShopItemUnlocked", outfit), 0), 1);
    EXPECT_EQ(prefs.getInt("EquippedBasicItem", -1), outfit);
    open();
    EXPECT_TRUE(item(outfit).IsUnlocked);
    EXPECT_FALSE(item(outfit).LockImage->activeSelf());
    EXPECT_TRUE(item(outfit).SelectedImage->activeSelf());
    // Switching the object off and on makes the rider pick up the stored outfit; the grant alone
    // is not expected to change the look.
    skin->gameObject().setActive(false);  // the rider is dressed again on the next visit
    skin->gameObject().setActive(true);
    EXPECT_TRUE(shows(outfit));
    // Takes the outfit off and puts it on again, which shows that it is owned and needs no second
    // grant.
    item(0).OnClickItem();
    item(outfit).OnClickItem();
    EXPECT_EQ(prefs.getInt("EquippedBasicItem", -1), outfit);
}

TEST_F(ItemShopTest, TheBonusOfferGrantsTheSkinOnlyForAWatchedVideo) {
    offer->OnClickAdsButton();
    EXPECT_EQ(placement(), "2xRewardBtn");
    profile->ActionVideo(false);
    driver.advance(1);
    // A refused video leaves the menu up, so the offer can be pressed again.
    EXPECT_TRUE(menuCanvas->activeSelf());
    offer->OnClickAdsButton();
    watchVideo();
    EXPECT_TRUE(PlayerSkinController::SpooderMan(engine));
    EXPECT_TRUE(skin->spooderManSkin->activeInHierarchy());
    EXPECT_FALSE(menuCanvas->activeSelf());
    EXPECT_TRUE(gamePlayCanvas->activeSelf());
    EXPECT_FALSE(offer->gameObject().activeSelf());
}

TEST_F(ItemShopTest, SkippingTheBonusOfferStartsTheLevelWithoutTheSkin) {
    // Ends in the same canvases as a watched video; only the skin flag differs.
    offer->Skip();
    EXPECT_FALSE(PlayerSkinController::SpooderMan(engine));
    EXPECT_FALSE(menuCanvas->activeSelf());
    EXPECT_TRUE(gamePlayCanvas->activeSelf());
    EXPECT_FALSE(offer->gameObject().activeSelf());
}

}  // namespace
}  // namespace bc::test
