// The parcel shop and its special parcels: stopping at the shop, the offer screen (accepting
// by video, declining), loading the shop's parcels onto the stack one by one, and the receivers
// that take them or show their disappointment.

#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "run/delivery_world.h"
#include "run/pick_parcel_event_listner.h"
#include "scenes/parcel_offer_screen.h"
#include "scenes/ui_builder.h"

namespace bc::test {
namespace {

// Plays the special-parcel route from shop to receiver in the delivery world. Entering the shop's
// zone stops the rider and opens the offer; Yes or No answers it, and ActionVideo reports how the
// video ended. A watched video loads the shop's parcels onto the handler's stack over time, and
// haveParcel then tells that they are ready to hand over. makeShop has to run first in each test,
// because it creates the rider and fills the pointers the other helpers use. Most waits are set
// slightly past a timed step, so that the state between two steps can be checked.
class SpecialParcelsTest : public DeliveryWorld {
protected:
    Customer shop;
    GameObject* screen = nullptr;
    PickParcelEventListner* offer = nullptr;
    std::vector<GameObject*> onDisplay;

    // Level index 0 (three pizza boxes) with a parcel shop showing `parcels` parcels.
    void makeShop(int parcels, int levelIndex = 0) {
        makeRider(levelIndex);
        // The rider is moving beforehand, so a later false can only come from the stop at the
        // shop.
        riderController->startMoving = true;
        shop = makeCustomer("Shop", {0, 0, 5}, {3, 1, 5}, 0, 0, ParcelType::SpecialBox,
                            "ParcelPickUp");
        engine.build([&] {
            for (int i = 0; i < parcels; ++i) {
                // The parcels hang under the shop's zone, the object that the handler keeps as
                // pickablePoint when the rider arrives.
                onDisplay.push_back(
                    &engine.createObject(str("ShopParcel", i + 1), &shop.zone->transform()));
            }
            scenes::UiBuilder ui(engine);
            GameObject& canvas = ui.canvas("GamePlayCanvas", 1);
            screen = scenes::buildParcelOfferScreen(ui, canvas.transform()).get();
        });
        offer = screen->getComponent<PickParcelEventListner>();
        handler->parcelScreen = screen;
    }

    // The rider reaches the shop, takes the offer and watches the video to the end.
    void acceptOffer() {
        enter(shop);
        offer->Yes();
        profile->ActionVideo(true);
        // The reward comes half a second after the video and further parcels every quarter second,
        // so at 0.55 the first is loaded and the second, due at 0.75, is not.
        driver.advance(0.55);
    }

    // Counts stacked parcels whose special box is still visible. Zero can mean that all were
    // handed over or that none were loaded, so a test needs other evidence to tell these apart.
    int specialShown() const {
        int n = 0;
        for (const auto& box : handler->specialParcel) n += box->specialBox->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(SpecialParcelsTest, ThePickUpStopsTheRiderAndOpensTheOfferWithAPortrait) {
    makeShop(2);
    enter(shop);
    EXPECT_FALSE(riderController->startMoving);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(handler->pickablePoint.get(), shop.zone);
    // With its collider off, the zone cannot report the same rider again.
    EXPECT_FALSE(shop.collider->enabled());
    const std::string portrait = offer->imageToShow->sprite;
    // Any entry of maleImages will do; the test does not fix which portrait is picked.
    EXPECT_NE(std::find(offer->maleImages.begin(), offer->maleImages.end(), portrait),
              offer->maleImages.end())
        << portrait;
}

TEST_F(SpecialParcelsTest, WithoutAnOfferScreenTheRiderRidesPast) {
    makeShop(2);
    // Clearing the reference after makeShop leaves the shop itself intact, so only the missing
    // screen can explain why the rider is not stopped.
    handler->parcelScreen = {};
    enter(shop);
    EXPECT_TRUE(riderController->startMoving);
    EXPECT_EQ(logLines.count("no parcel offer screen"), 1);
}

TEST_F(SpecialParcelsTest, AcceptingLoadsEveryShopParcelAQuarterSecondApart) {
    makeShop(3);
    // Three pizza boxes fill places 0 to 2, so this is the height of box 2 and the first special
    // parcel becomes box 3.
    const float top = handler->boxStack.back()->transform().position().y;
    enter(shop);
    offer->Yes();
    EXPECT_EQ(placement(), "EarnButtonRewarded");
    holdGame();  // the video plays while the game stands still
    profile->ActionVideo(true);
    driver.advance(0.45);
    EXPECT_TRUE(handler->specialParcel.empty()) << "the reward waits half a second";
    engine.time().setTimeScale(1);
    // The waits add up to 0.45 + 0.1 = 0.55 seconds. That passes the half second only if the held
    // part counts, so the delay must run on while the game stands still.
    driver.advance(0.1);

    // The first parcel goes 0.15 above the top box; the first restacking then sets it on that
    // box, and every later one 0.3 above the box below.
    ASSERT_EQ(handler->specialParcel.size(), 1u);
    EXPECT_FLOAT_EQ(handler->lenght, 0.15f);
    // For now the parcel is level with the box below it. Later restacking lifts the same parcel to
    // top + 0.3, as checked further down.
    EXPECT_NEAR(handler->boxStack[3]->transform().position().y, top, 1e-4f);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(riderController->startMoving);
    EXPECT_FALSE(onDisplay[0]->activeSelf());
    EXPECT_TRUE(onDisplay[1]->activeSelf());
    EXPECT_TRUE(ReferenceManager::instance->includeRewardedOnParcel);
    EXPECT_TRUE(shop.emoji->activeSelf());
    EXPECT_TRUE(shop.particle->activeSelf());

    driver.advance(0.25);
    ASSERT_EQ(handler->specialParcel.size(), 2u);
    EXPECT_FLOAT_EQ(handler->lenght, 0.25f);
    driver.advance(0.25);
    ASSERT_EQ(handler->specialParcel.size(), 3u);
    // The offset stays at 0.25 and does not grow with each parcel.
    EXPECT_FLOAT_EQ(handler->lenght, 0.25f);
    EXPECT_EQ(handler->boxStack.size(), 6u);
    EXPECT_EQ(specialShown(), 3);
    for (GameObject* parcel : onDisplay) EXPECT_FALSE(parcel->activeSelf());

    const auto y = [&](size_t i) { return handler->boxStack[i]->transform().position().y; };
    // Each parcel stands 0.3 above the one before, so three of them end at 0.3, 0.6 and 0.9 above
    // the old top.
    EXPECT_NEAR(y(3), top + 0.3f, 1e-4f);
    EXPECT_NEAR(y(4), top + 0.6f, 1e-4f);
    EXPECT_NEAR(y(5), top + 0.9f, 1e-4f);
    for (size_t i = 3; i < 6; ++i) {
        // As children of the carrier the parcels move along with it.
        EXPECT_EQ(handler->boxStack[i]->transform().parent(), &carrier->transform());
    }

    // The load is not ready the moment the last parcel lands; the flag follows within the next 0.3
    // seconds.
    EXPECT_FALSE(handler->haveParcel);
    driver.advance(0.3);
    EXPECT_TRUE(handler->haveParcel);
    // Idle is set by hand so that the check below sees it being cleared, not merely left false.
    carrierAnimator->setBool("Idle", true);
    driver.advance(5);
    EXPECT_FALSE(carrierAnimator->getBool("Idle"));
    EXPECT_TRUE(carrierAnimator->getBool("Trigger"));
}

TEST_F(SpecialParcelsTest, OnAnEmptyStackTheFirstParcelGoesOntoTheCarrier) {
    makeShop(2, 3);  // level index 3 starts without boxes
    ASSERT_TRUE(handler->boxStack.empty());
    acceptOffer();
    driver.advance(1);
    ASSERT_EQ(handler->specialParcel.size(), 2u);
    const float base = carrier->transform().position().y;
    EXPECT_NEAR(handler->boxStack[0]->transform().position().y, base + 0.15f, 1e-4f);
    // The first restacking sets the second parcel level with the first, just as it does with a
    // parcel on a pizza box, so both are expected at the same height.
    EXPECT_NEAR(handler->boxStack[1]->transform().position().y, base + 0.15f, 1e-4f)
        << "restacked onto the first";
}

TEST_F(SpecialParcelsTest, AnUnwatchedVideoLeavesTheOfferOpenAndTheRiderWaiting) {
    makeShop(2);
    enter(shop);
    offer->Yes();
    profile->ActionVideo(false);
    // Two seconds are well past the half-second reward delay, so a reward that was wrongly started
    // would have shown by now.
    driver.advance(2);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(riderController->startMoving);
    EXPECT_TRUE(handler->specialParcel.empty());
    EXPECT_FALSE(ReferenceManager::instance->includeRewardedOnParcel);
}

TEST_F(SpecialParcelsTest, DecliningSendsTheRiderOnAndTheReceiverIsSad) {
    makeShop(2);
    Customer receiver = makeCustomer("Receiver", {0, 0, 9}, {3, 1, 9}, 2, 2, ParcelType::SpecialBox,
                                     "ParcelReceiver");
    enter(shop);
    offer->No();
    // These checks run without a frame in between, so declining has to take effect at once.
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(riderController->startMoving);
    EXPECT_TRUE(shop.point->Bademoji->activeSelf());
    EXPECT_FALSE(handler->haveParcel);
    EXPECT_TRUE(carrierAnimator->getBool("Trigger"));
    EXPECT_FALSE(carrierAnimator->getBool("Idle"));
    EXPECT_FALSE(ReferenceManager::instance->includeRewardedOnParcel);

    enter(receiver);
    // Handing over goes by steps of 0.3 seconds, so two seconds leave ample time for a box to
    // appear if one were wrongly delivered.
    driver.advance(2);
    EXPECT_TRUE(receiver.point->Bademoji->activeSelf());
    EXPECT_FALSE(receiver.emoji->activeSelf());
    for (GameObject* box : receiver.itemBoxes) EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(handler->specialParcel.empty());
}

TEST_F(SpecialParcelsTest, TheReceiverTurnsEachParcelIntoCashAndShowsItThreeTenthsApart) {
    makeShop(2);
    Customer receiver = makeCustomer("Receiver", {0, 0, 30}, {3, 1, 30}, 2, 2,
                                     ParcelType::SpecialBox, "ParcelReceiver");
    acceptOffer();
    driver.advance(1);
    // Without this flag the receiver would be met with nothing to hand over, and the checks below
    // would fail for the wrong reason.
    ASSERT_TRUE(handler->haveParcel);
    // Loading may have left calls in this record, so it is emptied before the vibrations of the
    // hand-over are counted.
    laterCalls->clear();

    enter(receiver);
    for (const auto& parcel : handler->specialParcel) {
        EXPECT_TRUE(parcel->cashPrefab->activeSelf());
        EXPECT_FALSE(parcel->specialBox->activeSelf());
        break;  // only the first turns at once
    }
    EXPECT_TRUE(handler->specialParcel[1]->specialBox->activeSelf());
    EXPECT_FALSE(receiver.itemBoxes[0]->activeSelf());
    // Slightly more than one step of 0.3 seconds passes. The first item box appears in the same
    // step in which the second parcel turns into cash.
    driver.advance(0.31);
    EXPECT_TRUE(receiver.itemBoxes[0]->activeSelf());
    EXPECT_FALSE(receiver.itemBoxes[1]->activeSelf());
    EXPECT_FALSE(handler->specialParcel[1]->specialBox->activeSelf());
    driver.advance(0.31);
    EXPECT_TRUE(receiver.itemBoxes[1]->activeSelf());
    EXPECT_TRUE(receiver.emoji->activeSelf());
    EXPECT_FALSE(receiver.point->Bademoji->activeSelf());
    // One pulse for the zone and two for the parcels make three.
    EXPECT_EQ(count("Vibrate 6"), 3) << "the zone's pulse and one per parcel";
}

TEST_F(SpecialParcelsTest, AReceiverWithFewerItemBoxesShowsThoseItHas) {
    makeShop(3);
    Customer receiver = makeCustomer("Receiver", {0, 0, 30}, {3, 1, 30}, 1, 1,
                                     ParcelType::SpecialBox, "ParcelReceiver");
    acceptOffer();
    driver.advance(1);
    enter(receiver);
    // Three parcels at 0.3 seconds each take under a second, so the hand-over is finished by now.
    driver.advance(2);
    EXPECT_TRUE(receiver.itemBoxes[0]->activeSelf());
    EXPECT_TRUE(receiver.emoji->activeSelf());
    // The stack had three parcels and the receiver one box; running out of boxes must not end the
    // hand-over early. The log line below confirms the count of three.
    EXPECT_EQ(specialShown(), 0) << "every parcel is handed over";
    EXPECT_EQ(logLines.count("shows 1 item boxes for 3 special parcels"), 1);
}

}  // namespace
}  // namespace bc::test
