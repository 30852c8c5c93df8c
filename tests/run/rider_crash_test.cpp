// The crash into traffic: wreck and tumbling load, the obstacle's reaction and removal, one
// crash per second of real time, the fail step 2 s of game time later, and the revive.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/collision.h"
#include "run/rider_world_fixture.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RiderCrashTest : public RiderWorldFixture, public ::testing::Test {
protected:
    void SetUp() override { player->startMoving = true; }

    // Rides into a car standing across the route 6 units ahead and returns it once hit.
    GameObject& rideIntoCar() {
        GameObject& car = makeCar("Car", 6);
        steps(1);
        hold();
        EXPECT_TRUE(driver.runUntil([&] { return !rider->activeSelf(); }, 3, kStepFps))
            << "the rider never reached the car";
        return car;
    }
};

TEST_F(RiderCrashTest, RidingIntoACarCrashesTheRider) {
    GameObject& car = rideIntoCar();
    const Vec3 crashedAt = rider->transform().position();

    EXPECT_TRUE(logLines.contains("Collision with Car Detected"));
    EXPECT_FALSE(player->startMoving);
    EXPECT_TRUE(player->crashInProgress());
    ASSERT_TRUE(player->deathObject);
    GameObject& wreck = *player->deathObject;
    EXPECT_TRUE(wreck.activeSelf());
    EXPECT_EQ(wreck.transform().position(), crashedAt);

    // The load lies at the wreck's point, its carrier animation off and every box and loose
    // piece free to tumble.
    ASSERT_TRUE(player->cashPrefabHandler);
    GameObject& load = *player->cashPrefabHandler;
    Transform& point = *wreck.transform().find("CashPoint");
    EXPECT_EQ(load.transform().parent(), &point);
    EXPECT_NEAR(distance(load.transform().position(), point.position()), 0, 1e-4f);
    EXPECT_FALSE(load.getComponent<Animator>()->enabled());
    for (Transform* box : load.transform().children()) {
        EXPECT_FALSE(box->gameObject().getComponent<Rigidbody>()->isKinematic);
        for (auto& piece : box->gameObject().getComponent<ParcelScript>()->rb) {
            EXPECT_FALSE(piece->isKinematic);
        }
    }

    // The car is no longer pushed about and stops dead on its lane.
    EXPECT_TRUE(car.getComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(car.getComponent<SplineFollower>()->enabled());
    EXPECT_THAT(riderSounds(), ElementsAre("fail"));
}

TEST_F(RiderCrashTest, TheObstacleGoesAfterOneAndAHalfSecondsOfRealTime) {
    GameObject& car = rideIntoCar();
    holdGame();  // a stopped game does not hold the clean-up back
    driver.advance(1.4);
    EXPECT_TRUE(car.activeSelf());
    driver.advance(0.2);
    EXPECT_FALSE(car.activeSelf());
}

TEST_F(RiderCrashTest, TheLevelFailsTwoSecondsOfGameTimeAfterTheCrash) {
    rideIntoCar();
    EXPECT_FALSE(failPanel->activeSelf()) << "the rider vanishes at once, the panel waits";
    driver.advance(1.9, kStepFps);
    EXPECT_FALSE(failPanel->activeSelf());
    EXPECT_FALSE(flow->isDead);
    driver.advance(0.15, kStepFps);
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_FALSE(gameplayPanel->activeSelf());
    EXPECT_TRUE(flow->isDead);
    EXPECT_EQ(flow->currentGameState, GameState::GameEnd);
    EXPECT_FALSE(levelSound->enabled()) << "the level's sound is switched off";
}

TEST_F(RiderCrashTest, TheFailWaitsWhileGameTimeStandsStill) {
    rideIntoCar();
    holdGame();
    driver.advance(5);
    EXPECT_FALSE(failPanel->activeSelf());
    EXPECT_FALSE(player->crashInProgress()) << "the crash guard runs on real time";
    engine.time().setTimeScale(1);
    driver.advance(2.05);
    EXPECT_TRUE(failPanel->activeSelf());
}

TEST_F(RiderCrashTest, TwoHitsWithinASecondAreOneCrash) {
    GameObject& car = makeCar("Car", 50);
    GameObject& bus = makeCar("Bus", 60);
    steps(1);
    player->DieState(collisionWith(car));
    driver.advance(0.5);
    player->DieState(collisionWith(bus));
    EXPECT_EQ(wreckCount(), 1u);
    EXPECT_THAT(riderSounds(), ElementsAre("fail"));
    EXPECT_FALSE(bus.getComponent<Rigidbody>()->isKinematic) << "the second hit does nothing";

    driver.advance(0.55);  // past one second of real time since the crash
    EXPECT_FALSE(player->crashInProgress());
    player->DieState(collisionWith(bus));
    EXPECT_EQ(wreckCount(), 2u);
    EXPECT_EQ(riderSounds().size(), 2u);
}

TEST_F(RiderCrashTest, ACollisionWithAnythingElseIsOnlyLogged) {
    GameObject* wall = nullptr;
    engine.build([&] {
        wall = &solid(engine.createObject("Wall"), Shape::Box, {4, 2, 1}, {0.6f, 0.6f, 0.6f});
        wall->addComponent<BoxCollider>().setSize({4, 2, 1});
        wall->addComponent<Rigidbody>().useGravity = false;
        wall->transform().setPosition({0, 0.5f, 6});
    });
    hold();
    driver.advance(1, kStepFps);
    EXPECT_TRUE(logLines.contains("Collision with Wall Detected"));
    EXPECT_TRUE(rider->activeSelf());
    EXPECT_EQ(wreckCount(), 0u);
    EXPECT_THAT(riderSounds(), IsEmpty());
    EXPECT_FALSE(wall->getComponent<Rigidbody>()->isKinematic);
}

TEST_F(RiderCrashTest, ReviveBringsTheRiderBackWhereItCrashed) {
    rideIntoCar();
    const float crashedAt = follower->distance();
    driver.advance(2.1, kStepFps);
    ASSERT_TRUE(failPanel->activeSelf());

    player->Revive();
    EXPECT_FALSE(player->deathObject->activeSelf());
    EXPECT_TRUE(rider->activeSelf());
    EXPECT_FLOAT_EQ(follower->distance(), crashedAt);
    steps(5);
    EXPECT_FLOAT_EQ(follower->distance(), crashedAt) << "still stopped by the crash";

    // The fail panel hands back to the gameplay screen, whose area lets the rider go; the
    // finger was lifted to tap the revive button.
    release();
    area->gameObject().setActive(false);
    area->gameObject().setActive(true);
    hold();
    steps(5);
    EXPECT_GT(follower->distance(), crashedAt);
}

TEST_F(RiderCrashTest, ACrashAfterARevivedFailFailsAgain) {
    rideIntoCar();
    driver.advance(2.1, kStepFps);
    player->Revive();
    failPanel->setActive(false);
    GameObject& truck = makeCar("Truck", 90);
    player->DieState(collisionWith(truck));
    driver.advance(2.1, kStepFps);
    EXPECT_TRUE(failPanel->activeSelf());
}

TEST_F(RiderCrashTest, ACrashAfterTheWinDoesNotFailTheLevel) {
    flow->currentGameState = GameState::GameEnd;  // the level-end judge has ended it
    GameObject& car = makeCar("Car", 50);
    player->DieState(collisionWith(car));
    driver.advance(2.1, kStepFps);
    EXPECT_FALSE(failPanel->activeSelf());
    EXPECT_FALSE(flow->isDead);
}

TEST_F(RiderCrashTest, MissingPiecesAreLoggedAndTheCrashStillHappens) {
    player->dieStateToInstantiate = nullptr;
    flow->gameObject().setActive(false);
    GamePlayManager::Instance.reset();
    GameObject& car = makeCar("Car", 50);
    engine.destroy(*car.getComponent<TrafficBehaviourController>());
    steps(1);
    player->DieState(collisionWith(car));
    EXPECT_FALSE(rider->activeSelf());
    EXPECT_FALSE(player->deathObject);
    EXPECT_TRUE(logLines.contains("no wreck template"));
    EXPECT_TRUE(logLines.contains("has no TrafficBehaviourController"));
    driver.advance(2.1, kStepFps);
    EXPECT_TRUE(logLines.contains("no level flow"));
}

}  // namespace
}  // namespace bc::test
