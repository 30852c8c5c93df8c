// The rider's delivery logic: the box stack, what each zone does by its tag, pizzas thrown and
// landing, boxes turned into cash bottom-up in landing order, the finish and the hand-over of
// the collected cash, and the guards against level data that does not add up.

#include <gtest/gtest.h>

#include <climits>

#include "data/player_skin_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/horizontal_layout_group.h"
#include "run/bars_handler.h"
#include "run/delivery_world.h"

namespace bc::test {
namespace {

// Adds a progress bar and a scene-wide pizza count to the delivery world. The tests reach the
// handler at different depths: enter() sends it the trigger message, so the throw and the flight
// are included, while a direct CheckPointEntered() call completes a checkpoint at once. Only the
// last test lets real collisions deliver the zone.
class CheckPointHandlerTest : public DeliveryWorld {
protected:
    // Null until makeBar runs. The engine owns the component.
    BarsHandler* bar = nullptr;

    // A progress bar with `ticks` ticks, registered with the scene registry.
    void makeBar(int ticks) {
        // Slots and ticks are filled inside the build step, in pairs with the same index, so the
        // bar has its complete lists when the build ends.
        engine.build([&] {
            GameObject& root = engine.createObject("BarsHandler");
            bar = &root.addComponent<BarsHandler>();
            for (int i = 0; i < ticks; ++i) {
                bar->parentstickbars.emplace_back(
                    engine.createObject(str("Slot", i), &root.transform()));
                bar->tickbars.emplace_back(engine.createObject(str("Tick", i), &root.transform()));
            }
        });
        // makeRider does not set this entry. Tests that skip makeBar therefore throw pizzas with
        // no bar registered here, and the delivery has to cope with that.
        registry->barsHandler = bar;
    }

    // The handler's generatedProjectile is a single reference, so two pizzas in flight can only be
    // counted by searching the scene.
    int countParcelProjectiles() const {
        return static_cast<int>(engine.findObjectsOfType<ParcelProjectile>(true).size());
    }
};

// boxes has to equal the entry that makeRider puts into amountofBoxes at levelIndex, for example
// 13 at index 6. Changing that table means changing these cases.
struct StackCase {
    int levelIndex;
    int boxes;
};

class StackSetUp : public CheckPointHandlerTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackSetUp, StacksTheLevelsBoxesOnTheCarrierEachATenthAboveTheOneBelow) {
    const StackCase c = GetParam();
    makeRider(c.levelIndex);
    // These checks abort the test on a mismatch, because the loop below indexes boxStack up to
    // c.boxes and would read past the end of a shorter stack.
    ASSERT_EQ(handler->noOfBoxesAtStart, c.boxes);
    ASSERT_EQ(static_cast<int>(handler->boxStack.size()), c.boxes);
    const Vec3 base = carrier->transform().position();
    for (int n = 0; n < c.boxes; ++n) {
        const auto& box = handler->boxStack[static_cast<size_t>(n)];
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->gameObject().activeInHierarchy());
        EXPECT_EQ(box->transform().parent(), &carrier->transform());
        const Vec3 at = box->transform().position();
        // Box 0 sits exactly on the carrier and box 12 of level index 6 sits 1.2 above it. The
        // tolerance absorbs the float rounding of such sums.
        EXPECT_NEAR(at.y, base.y + 0.1f * static_cast<float>(n), 1e-4f) << "box " << n;
        EXPECT_NEAR(at.x, base.x, 1e-5f);
        EXPECT_NEAR(at.z, base.z, 1e-5f);
    }
    // At level index 3 there are no boxes: the loop does not run and this compares two empty
    // strings.
    EXPECT_EQ(stackLook(), std::string(static_cast<size_t>(c.boxes), 'P'));
}

// Covers the first and last entries of the table, the empty stack (index 3) and the tallest one
// (index 6, 13 boxes).
INSTANTIATE_TEST_SUITE_P(Levels, StackSetUp,
                         ::testing::Values(StackCase{0, 3}, StackCase{2, 8}, StackCase{3, 0},
                                           StackCase{6, 13}, StackCase{9, 6}));

TEST_F(CheckPointHandlerTest, LevelIndexWithoutABoxCountStartsEmptyWithOneLogLine) {
    // The built-in table covers only level indices 0 to 8.
    makeRider(9, [](CheckPointHandler& h) { h.amountofBoxes = {3, 5, 8, 0, 8, 5, 13, 8, 12}; });
    // Index 9 is one past the nine counts given here. The result is an empty stack, not the three
    // boxes of the first level that a damaged index leads to.
    EXPECT_TRUE(handler->boxStack.empty());
    EXPECT_EQ(handler->noOfBoxesAtStart, 0);
    EXPECT_EQ(logLines.count("amountofBoxes has no entry"), 1);
}

TEST_F(CheckPointHandlerTest, DamagedStoredIndexStacksTheFirstLevelsBoxesAndIsWrittenBack) {
    // The table in makeRider has ten entries, so 10 is the first index past its end. The extreme
    // integers catch arithmetic on the index that would overflow or wrap before the range check.
    for (int stored : {-2, 10, 14, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(stored);
        // The log is shared by the whole loop, so without clearing it the count of 1 below would
        // fail from the second value on.
        logLines.clear();
        // Builds a further rider in the same world and points handler at it, so the checks below
        // read the newest rider's stack.
        makeRider(stored);
        EXPECT_EQ(handler->noOfBoxesAtStart, 3);
        EXPECT_EQ(stackLook(), "PPP");
        // The fallback -99 differs from the expected 0, so a missing key cannot pass for a value
        // that was written back.
        EXPECT_EQ(prefs.getInt("BrindlecourtCurrentLevel", -99), 0);
        EXPECT_EQ(logLines.count("'BrindlecourtCurrentLevel' = "), 1);
        // The index is repaired before the box count is looked up, so the lookup finds entry 0 and
        // has nothing to report.
        EXPECT_EQ(logLines.count("amountofBoxes has no entry"), 0);
    }
}

TEST_F(CheckPointHandlerTest, PaperPointThrowsAPizzaAtTheCustomerAndTicksTheBar) {
    makeRider(0);
    makeBar(3);
    Customer a = makeCustomer("A", {0, 0, 5}, {3, 1, 5});
    // Drops whatever was recorded during the setup, so the exact list compared below holds just
    // the calls caused by entering the zone.
    laterCalls->clear();

    enter(a);

    EXPECT_FALSE(a.zone->activeSelf());  // each checkpoint throws once
    ASSERT_TRUE(handler->generatedProjectile);
    ParcelProjectile& pizza = *handler->generatedProjectile;
    EXPECT_EQ(pizza.target.get(), a.person);
    // No frame has run since the throw, so the pizza is still exactly at its starting point.
    EXPECT_EQ(pizza.transform().position(), throwPoint->transform().position());
    EXPECT_EQ(bar->ticksShown(), 1);
    // Comparing the whole list fixes the order as well: the throw sound comes before the
    // vibration.
    EXPECT_EQ(*laterCalls, (std::vector<std::string>{"oneTimePLayer.throw", "Vibrate 6"}));
    EXPECT_EQ(stackLook(), "PPP");  // nothing is paid before the pizza lands
}

TEST_F(CheckPointHandlerTest, PickUpZoneHandsOverToTheParcelOffer) {
    makeRider(0);
    // No pizzas and no item boxes: this zone only differs from a delivery checkpoint by its tag
    // and parcel type.
    Customer shop =
        makeCustomer("Shop", {0, 0, 5}, {3, 1, 5}, 0, 0, ParcelType::SpecialBox, "ParcelPickUp");
    CheckPointHandler* offeredBy = nullptr;
    offer.acceptParcelScreen = [&](CheckPointHandler& h) { offeredBy = &h; };
    laterCalls->clear();

    enter(shop);

    EXPECT_EQ(offeredBy, handler);
    // The collider goes off so that the zone cannot be entered twice, but the object stays active,
    // unlike a checkpoint that has thrown its pizza.
    EXPECT_FALSE(shop.collider->enabled());
    EXPECT_TRUE(shop.zone->activeSelf());
    EXPECT_EQ(handler->pickablePoint.get(), shop.zone);
    EXPECT_TRUE(carrierAnimator->getBool("Idle"));
    EXPECT_EQ(*laterCalls, (std::vector<std::string>{"Vibrate 6"}));
}

TEST_F(CheckPointHandlerTest, ReceiverZoneStartsTheReceiverWithItsCustomer) {
    makeRider(0);
    Customer receiver = makeCustomer("Receiver", {0, 0, 5}, {3, 1, 5}, 1, 1, ParcelType::SpecialBox,
                                     "ParcelReceiver");
    CheckPoints* received = nullptr;
    // Keeps the address of the customer record it is given, so the test can tell that it is the
    // entered zone's own record.
    offer.receiver = [&](CheckPointHandler&, CheckPoints& p) { received = &p; };
    laterCalls->clear();

    enter(receiver);

    EXPECT_EQ(received, receiver.point);
    EXPECT_FALSE(receiver.collider->enabled());
    EXPECT_EQ(*laterCalls, (std::vector<std::string>{"Vibrate 6"}));
}

TEST_F(CheckPointHandlerTest, WithoutTheParcelOfferPickUpAndReceiverZonesOnlyLog) {
    // Neither offer.acceptParcelScreen nor offer.receiver is set in this test, so the handler has
    // nobody to hand over to.
    makeRider(0);
    Customer shop =
        makeCustomer("Shop", {0, 0, 5}, {3, 1, 5}, 0, 0, ParcelType::SpecialBox, "ParcelPickUp");
    Customer receiver = makeCustomer("Receiver", {0, 0, 9}, {3, 1, 9}, 1, 1, ParcelType::SpecialBox,
                                     "ParcelReceiver");
    enter(shop);
    enter(receiver);
    EXPECT_EQ(logLines.count("no parcel offer"), 2);
    // The colliders are switched off even without an offer, so a zone logs once and not again on a
    // later touch.
    EXPECT_FALSE(shop.collider->enabled());
    EXPECT_FALSE(receiver.collider->enabled());
}

// burst tells whether the tag also shows the short-lived CashBurst object; the bundle, the
// vibration and the coin sound are the same for both tags.
struct CashZoneCase {
    const char* tag;
    bool burst;
};

class CashZones : public CheckPointHandlerTest,
                  public ::testing::WithParamInterface<CashZoneCase> {};

TEST_P(CashZones, AddOneBundleAndRemoveTheZone) {
    const CashZoneCase c = GetParam();
    // Level index 3 starts without boxes, so the rider carries nothing but the cash bundle.
    makeRider(3);
    Collider& zone = makeZone("Pickup", c.tag, {2, 1, 7});
    laterCalls->clear();

    enter(zone);

    EXPECT_EQ(handler->cashStack.size(), 1u);
    EXPECT_EQ(handler->cashStackLenght, 1);
    EXPECT_FALSE(zone.gameObject().activeSelf());
    EXPECT_EQ(*laterCalls, (std::vector<std::string>{"Vibrate 10", "oneTimePLayer.coin"}));
    GameObject* burst = engine.find("CashBurst");
    EXPECT_EQ(burst != nullptr, c.burst);
    // The remaining checks follow the burst's position and lifetime and would dereference null for
    // a tag that shows none.
    if (!burst) return;
    EXPECT_EQ(burst->transform().position(), (Vec3{2, 1, 7}));
    driver.advance(0.9);
    EXPECT_NE(engine.find("CashBurst"), nullptr);
    // 1.1 s in total. The checks at 0.9 s and 1.1 s enclose the 1 s lifetime without depending on
    // the exact frame that ends it.
    driver.advance(0.2);
    EXPECT_EQ(engine.find("CashBurst"), nullptr);  // shown for 1 s
}

INSTANTIATE_TEST_SUITE_P(Tags, CashZones,
                         ::testing::Values(CashZoneCase{"CashBomb", false},
                                           CashZoneCase{"Baloons", true}));

TEST_F(CheckPointHandlerTest, CashBundlesStackThreeTenthsApart) {
    makeRider(7);
    // Three separate zones are needed, because a cash zone is deactivated when it is entered.
    for (int n = 0; n < 3; ++n) enter(makeZone(str("Balloon", n), "Baloons"));
    ASSERT_EQ(handler->cashStack.size(), 3u);
    const Vec3 base = carrier->transform().position();
    for (size_t n = 0; n < 3; ++n) {
        const Vec3 at = handler->cashStack[n]->transform().position();
        // The step of 0.3 equals the bundle's height in buildCashBundle, so the bundles rest on
        // each other at 0, 0.3 and 0.6 above the carrier.
        EXPECT_NEAR(at.y, base.y + 0.3f * static_cast<float>(n), 1e-4f);
        EXPECT_EQ(handler->cashStack[n]->transform().parent(), &carrier->transform());
    }
}

TEST_F(CheckPointHandlerTest, OtherTagsOnlyRememberTheZone) {
    makeRider(0);
    makeBar(3);
    // A complete customer with a pizza and an item box, so the tag alone decides that nothing is
    // thrown.
    Customer stray =
        makeCustomer("Stray", {0, 0, 5}, {3, 1, 5}, 1, 1, ParcelType::SimplePizzaBox, "Traffic");
    laterCalls->clear();

    enter(stray);

    // The zone is still remembered, and InvokeableFuntion later completes whichever zone was
    // entered last.
    EXPECT_EQ(handler->lastZone().get(), stray.collider);
    EXPECT_TRUE(stray.zone->activeSelf());
    EXPECT_TRUE(stray.collider->enabled());
    EXPECT_EQ(countParcelProjectiles(), 0);
    EXPECT_EQ(bar->ticksShown(), 0);
    EXPECT_TRUE(laterCalls->empty());
}

TEST_F(CheckPointHandlerTest, BoxesTurnIntoCashBottomUpInTheOrderPizzasLand) {
    makeRider(0);
    // A's customer stands far away, B's close by: B is entered second but paid first.
    Customer a = makeCustomer("A", {0, 0, 2}, {0, 1, 10}, 1);
    Customer b = makeCustomer("B", {0, 0, 3}, {0, 1, 4}, 2);

    enter(a);
    enter(b);
    EXPECT_EQ(countParcelProjectiles(), 2);
    // 3 units at 5 per second take 0.6 s, so B has landed at 0.7 s while A, with 9 units and 1.8
    // s, is still flying.
    driver.advance(0.7);  // B's pizza flies 3 units at 5 per second
    // B takes two pizzas, so the two lowest boxes turn to cash and index moves on to 2, the next
    // box to convert.
    EXPECT_EQ(stackLook(), "CCP");
    EXPECT_EQ(handler->index, 2);
    EXPECT_TRUE(b.emoji->activeSelf());
    EXPECT_FALSE(a.emoji->activeSelf());

    // Brings the total to 1.9 s, just past A's 1.8 s. A's single pizza then converts the box at
    // index 2.
    driver.advance(1.2);  // A's pizza flies 9 units
    EXPECT_EQ(stackLook(), "CCC");
    EXPECT_EQ(handler->index, 3);
    EXPECT_TRUE(a.emoji->activeSelf());
    EXPECT_EQ(countParcelProjectiles(), 0);  // landed pizzas are gone
}

TEST_F(CheckPointHandlerTest, APizzaInFlightCompletesTheCheckpointThatThrewIt) {
    makeRider(2);
    Customer a = makeCustomer("A", {0, 0, 2}, {0, 1, 10}, 1);
    // A zone entered while A's pizza flies; it has a customer record of its own.
    Customer other =
        makeCustomer("Other", {0, 0, 4}, {0, 1, 6}, 2, 2, ParcelType::SimplePizzaBox, "Action");
    enter(a);
    enter(other);
    // Makes sure that the last zone is really the other one; otherwise the landing below could not
    // show which record it uses.
    ASSERT_EQ(handler->lastZone().get(), other.collider);

    // Longer than the 1.8 s that A's pizza flies.
    driver.advance(2.0);

    EXPECT_TRUE(a.emoji->activeSelf());
    EXPECT_TRUE(a.itemBoxes[0]->activeSelf());
    EXPECT_FALSE(other.emoji->activeSelf());
    EXPECT_TRUE(other.zone->activeSelf());
    // One of the 8 boxes is paid, for A. Paying for the zone entered last would have converted
    // two.
    EXPECT_EQ(stackLook(), "CPPPPPPP");

    // The scene event completes the zone entered last, which is the other one.
    handler->InvokeableFuntion();
    EXPECT_TRUE(other.emoji->activeSelf());
    EXPECT_FALSE(other.zone->activeSelf());
    // The other customer takes 2, so boxes 1 and 2 follow box 0, which A already paid.
    EXPECT_EQ(stackLook(), "CCCPPPPP");
}

TEST_F(CheckPointHandlerTest, DeliveredCustomerShowsItsParcelsCelebratesAndDances) {
    makeRider(0);
    Customer a = makeCustomer("A", {0, 0, 2}, {0, 1, 4}, 2, 3);
    // Shown by hand, so that the hiding on activation has something to undo.
    a.itemBoxes[2]->setActive(true);
    a.zone->setActive(false);
    a.zone->setActive(true);  // each activation hides the delivered parcels again
    for (GameObject* box : a.itemBoxes) EXPECT_FALSE(box->activeSelf());

    // Completes the checkpoint without a throw or a flight, so the results can be checked before a
    // frame runs.
    handler->CheckPointEntered(*a.collider);

    EXPECT_FALSE(a.zone->activeSelf());
    EXPECT_TRUE(a.itemBoxes[0]->activeSelf());
    EXPECT_TRUE(a.itemBoxes[1]->activeSelf());
    EXPECT_FALSE(a.itemBoxes[2]->activeSelf());  // only as many as pizzas taken
    EXPECT_TRUE(a.particle->activeSelf());
    EXPECT_FALSE(a.arrow->activeSelf());
    EXPECT_TRUE(a.emoji->activeSelf());
    // Dance is declared as a trigger, and it is read here before a frame has run.
    EXPECT_TRUE(a.animator->getBool("Dance"));
    EXPECT_EQ(handler->resetIndex, 0);

    driver.advance(1.9);
    EXPECT_TRUE(a.emoji->activeSelf());
    // 2.1 s in total, so the two checks enclose the emoticon's 2 s.
    driver.advance(0.2);
    EXPECT_FALSE(a.emoji->activeSelf());  // the emoticon shows for 2 s
}

TEST_F(CheckPointHandlerTest, SpecialParcelCustomerReachedByTheDeliveryIsOnlyDeactivated) {
    makeRider(0);
    Customer special = makeCustomer("Special", {0, 0, 2}, {0, 1, 4}, 1, 1, ParcelType::SpecialBox);

    handler->CheckPointEntered(*special.collider);

    EXPECT_FALSE(special.zone->activeSelf());
    // A special parcel is not paid from the pizza stack, so no box turns to cash. The arrow stays
    // on too, which a normal delivery would hide.
    EXPECT_EQ(stackLook(), "PPP");
    EXPECT_FALSE(special.itemBoxes[0]->activeSelf());
    EXPECT_FALSE(special.emoji->activeSelf());
    EXPECT_TRUE(special.arrow->activeSelf());
    EXPECT_FALSE(special.animator->getBool("Dance"));
}

TEST_F(CheckPointHandlerTest, MorePizzasThanBoxesConvertsWhatTheStackHolds) {
    makeRider(0);  // 3 boxes
    Customer greedy = makeCustomer("Greedy", {0, 0, 2}, {0, 1, 4}, 5);

    handler->CheckPointEntered(*greedy.collider);
    EXPECT_EQ(stackLook(), "CCC");
    // index stops at the stack size, which is also the position just past the last box.
    EXPECT_EQ(handler->index, 3);
    // Two of the five pizzas find no box, but the shortage is logged once per delivery and not
    // once per pizza.
    EXPECT_EQ(logLines.count("no box left on the stack"), 1);
    EXPECT_TRUE(greedy.emoji->activeSelf());  // the customer still gets what arrived

    Customer late = makeCustomer("Late", {0, 0, 4}, {0, 1, 6}, 1);
    handler->CheckPointEntered(*late.collider);
    // With the stack used up, a later delivery leaves index alone and adds a single further log
    // line.
    EXPECT_EQ(handler->index, 3);
    EXPECT_EQ(logLines.count("no box left on the stack"), 2);
}

TEST_F(CheckPointHandlerTest, FewerItemBoxesThanPizzasShowsTheOnesThatExist) {
    makeRider(0);
    // Two pizzas but one item box, so showing parcels by the pizza count alone would read past the
    // end of itemBoxes.
    Customer shortOfBoxes = makeCustomer("Short", {0, 0, 2}, {0, 1, 4}, 2, 1);

    handler->CheckPointEntered(*shortOfBoxes.collider);

    EXPECT_TRUE(shortOfBoxes.itemBoxes[0]->activeSelf());
    EXPECT_EQ(logLines.count("shows only 1 item boxes"), 1);
    EXPECT_EQ(stackLook(), "CCP");  // both pizzas are still paid for
}

TEST_F(CheckPointHandlerTest, APizzaWithoutACustomerHangsStill) {
    makeRider(0);
    Customer nobody = makeCustomer("Nobody", {0, 0, 2}, {0, 1, 4}, 1);
    // nPcaAnimator is how the checkpoint knows its customer; without it the thrown pizza has no
    // target.
    nobody.point->nPcaAnimator.reset();

    enter(nobody);
    ASSERT_TRUE(handler->generatedProjectile);
    const Vec3 start = handler->generatedProjectile->transform().position();
    // With a target, the same flight of 3 units would have ended after 0.6 s.
    driver.advance(1.0);

    // The pizza still exists. As it does not land, nothing is paid and the stack stays as it was.
    ASSERT_TRUE(handler->generatedProjectile);
    EXPECT_EQ(handler->generatedProjectile->transform().position(), start);
    EXPECT_EQ(stackLook(), "PPP");
}

TEST_F(CheckPointHandlerTest, FinishSwitchesTheWinEffectOffAndUnloadsAfterNineTenths) {
    makeRider(0);
    // Switched on beforehand, so that reading false after the finish shows a real change.
    PlayerSkinController::SetSpooderMan(engine, true);
    Collider& finish = makeZone("Finish", "WinTrigger");
    laterCalls->clear();

    enter(finish);

    // makeRider creates the effect active, so this too is a change made by the finish.
    EXPECT_FALSE(winEffect->activeSelf());
    EXPECT_FALSE(PlayerSkinController::SpooderMan(engine));
    EXPECT_TRUE(finish.gameObject().activeSelf());  // the finish stays
    EXPECT_EQ(*laterCalls,
              (std::vector<std::string>{"Vibrate 6", "Vibrate 10", "oneTimePLayer.win"}));

    Transform& topBox = handler->boxStack.back()->transform();
    driver.advance(0.85);
    EXPECT_EQ(topBox.parent(), &carrier->transform());
    // 0.95 s in total, just past the 0.9 s delay. Leaving the carrier, with no parent, is the sign
    // that a box has started its flight.
    driver.advance(0.1);
    EXPECT_EQ(topBox.parent(), nullptr);  // on its way to the drop-off
}

TEST_F(CheckPointHandlerTest, WinEffectGoesOffAgainAfterFiveSecondsOfRealTime) {
    makeRider(0);
    enter(makeZone("Finish", "WinTrigger"));
    // The finish has already hidden the effect at once. It must be on again for the delayed
    // switch-off to be visible.
    winEffect->setActive(true);  // shown again by the scene
    holdGame();

    driver.advance(4.9);
    EXPECT_TRUE(winEffect->activeSelf());
    // 5.1 s of real time. The 0.9 s unloading delay has not run out in the held game, so the boxes
    // are still on the carrier.
    driver.advance(0.2);
    EXPECT_FALSE(winEffect->activeSelf());
    // The unloading waits for game time.
    EXPECT_EQ(handler->boxStack.back()->transform().parent(), &carrier->transform());
}

// bonus means that the collected cash bundles are unloaded and the boxes stay with the rider;
// otherwise it is the other way round.
struct HandOverCase {
    int levelIndex;
    bool bonus;
};

class HandOver : public CheckPointHandlerTest,
                 public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOver, BonusLevelsUnloadTheCashStackOthersTheWholeBoxStack) {
    const HandOverCase c = GetParam();
    makeRider(c.levelIndex);
    for (int n = 0; n < 2; ++n) handler->GenerateCash();
    std::vector<GameObject*> bundles;
    // The objects are noted before the win, because unloading empties cashStack on bonus levels
    // and the piles could not be reached through it afterwards.
    for (const auto& b : handler->cashStack) bundles.push_back(b.get());
    std::vector<GameObject*> boxes;
    for (const auto& b : handler->boxStack) boxes.push_back(&b->gameObject());
    // Level index 3 has no box to pay with. Elsewhere one box becomes cash, so that the flying
    // stack is a mixed one.
    if (!boxes.empty()) handler->CheckPointEntered(*makeCustomer("A", {}, {0, 1, 4}, 1).collider);
    const std::string lookBefore = stackLook();

    handler->InvokeWin();
    // Has to cover the 0.9 s delay and the flights of the whole pile, as the checks below expect
    // every unloaded object to have arrived.
    driver.advance(1.5);

    const auto& unloaded = c.bonus ? bundles : boxes;
    const auto& kept = c.bonus ? boxes : bundles;
    for (GameObject* pile : unloaded) {
        EXPECT_FALSE(pile->activeSelf()) << pile->name();
        EXPECT_EQ(pile->transform().parent(), nullptr);
        EXPECT_EQ(pile->transform().position(), dropOff->transform().position());
    }
    for (GameObject* pile : kept) {
        EXPECT_TRUE(pile->activeSelf()) << pile->name();
        EXPECT_EQ(pile->transform().parent(), &carrier->transform());
    }
    // The cash stack is cleared when it is unloaded, while boxStack keeps its entries, which the
    // next check still reads.
    EXPECT_EQ(handler->cashStack.empty(), c.bonus);
    // stackLook reads the own active flags of the models inside a box, so it still works after the
    // box itself was switched off.
    EXPECT_EQ(stackLook(), lookBefore);  // undelivered boxes fly as pizzas
}

INSTANTIATE_TEST_SUITE_P(Levels, HandOver,
                         ::testing::Values(HandOverCase{3, true}, HandOverCase{7, true},
                                           HandOverCase{0, false}, HandOverCase{5, false},
                                           HandOverCase{9, false}));

TEST_F(CheckPointHandlerTest, ZonesArriveThroughThePhysicsOfTheRidersCollider) {
    makeRider(0);
    engine.build([&] {
        auto& body = rider->addComponent<Rigidbody>();
        // A kinematic body without gravity stays where the test puts it, yet still takes part in
        // trigger detection.
        body.isKinematic = true;
        body.useGravity = false;
        rider->addComponent<BoxCollider>();
    });
    Customer a = makeCustomer("A", {0, 0, 10}, {0, 1, 12}, 1);

    driver.frames(2);
    // The zone is 10 units away, so nothing may have been thrown before the rider moves.
    EXPECT_TRUE(a.zone->activeSelf());
    rider->transform().setPosition({0, 0, 10});
    // Covers the physics step that notices the overlap and the flight: the customer is 2 units
    // from the throw point, at most 0.4 s at 5 per second.
    driver.advance(1.0);

    EXPECT_FALSE(a.zone->activeSelf());
    EXPECT_EQ(stackLook(), "CPP");
}

}  // namespace
}  // namespace bc::test
