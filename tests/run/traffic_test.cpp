// How each kind of traffic reacts to a hit, and the zones that bring hazards and scenery to
// life: the train starter, the hurdle enabler and the environment patch.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "run/env_patch_handler.h"
#include "run/hurdle_enabler.h"
#include "run/rider_world_fixture.h"
#include "run/train_enabler.h"

namespace bc::test {
namespace {

// Reactions to a hit are tested by calling TrafficBehaviour directly with a made-up collision, so
// no contact has to happen. Zones are tested through the engine, by moving a collider into their
// trigger and stepping.
class TrafficTest : public RiderWorldFixture, public ::testing::Test {
protected:
    // A walker on a lane of its own: the follower on the root, the animated model below it.
    GameObject& makeWalker(const std::string& name, TrafficType type) {
        GameObject* walker = nullptr;
        engine.build([&] {
            auto& lane = engine.createObject(name + "Lane").addComponent<SplinePath>();
            lane.setPoints({{-20, 0.5f, 30}, {20, 0.5f, 30}});
            walker = &solid(engine.createObject(name), Shape::Capsule, {0.5f, 1.8f, 0.5f},
                            {0.9f, 0.8f, 0.6f});
            walker->setTag("Traffic");
            walker->addComponent<BoxCollider>().setSize({0.5f, 1.8f, 0.5f});
            walker->addComponent<Rigidbody>().useGravity = false;
            auto& walk = walker->addComponent<SplineFollower>();
            walk.isAiScript = true;
            walk.followSpeed = 1.5f;
            walk.setPath(&lane);
            // The model is a child, so a test reaches its Animator with getComponentInChildren,
            // not with getComponent on the walker itself.
            GameObject& model = solid(engine.createObject(name + "Model", &walker->transform()),
                                      Shape::Capsule, {0.5f, 1.8f, 0.5f}, {0.9f, 0.8f, 0.6f});
            model.addComponent<Animator>().setController(hitController());
            walker->addComponent<TrafficBehaviourController>().trafficType = type;
        });
        return *walker;
    }

    // A zone with a body of its own so that plain colliders entering it are reported.
    template <class Zone>
    Zone& makeZone(const std::string& name, Vec3 at) {
        Zone* zone = nullptr;
        engine.build([&] {
            GameObject& go = engine.createObject(name);
            go.visual() = {Shape::Box, {4, 2, 1}, {1, 1, 0, 0.3f}, name};
            go.transform().setPosition(at);
            auto& volume = go.addComponent<BoxCollider>();
            volume.setSize({4, 2, 1});
            volume.isTrigger = true;
            auto& body = go.addComponent<Rigidbody>();
            body.isKinematic = true;
            // The zone component goes on last, once the collider and body are in place. makeZone
            // gives it no target, so the test must assign one before it steps the engine.
            zone = &go.addComponent<Zone>();
        });
        return *zone;
    }

    // Moves a small plain collider with `tag` into the zone at `at` and out again.
    void passThrough(const std::string& name, const std::string& tag, Vec3 at) {
        GameObject* visitor = nullptr;
        engine.build([&] {
            visitor = &solid(engine.createObject(name), Shape::Sphere, {0.5f, 0.5f, 0.5f},
                             {0.5f, 0.5f, 1});
            visitor->setTag(tag);
            visitor->addComponent<BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
            // Starts 10 short of the zone in z so that the first step has the visitor outside.
            // With the zone at z = 40 and 1 deep, the stops are z = 30, 40 and 50, and only the
            // middle one overlaps it.
            visitor->transform().setPosition(at + Vec3{0, 0, -10});
        });
        steps(1);
        visitor->transform().setPosition(at);
        steps(1);
        visitor->transform().setPosition(at + Vec3{0, 0, 10});
        steps(1);
        engine.destroy(*visitor);
        // One more step after the destruction separates this visitor from the next, which may
        // carry the same name and tag.
        steps(1);
    }

    // Makes an object that is already inactive, so that finding it active later shows the zone
    // under test switched it on.
    GameObject& makeHidden(const std::string& name) {
        GameObject& go =
            solid(engine.createObject(name), Shape::Box, {2, 1, 0.3f}, {0.8f, 0.1f, 0.1f});
        go.setActive(false);
        return go;
    }
};

TEST_F(TrafficTest, AHitCarStopsDeadAndKeepsItsPlace) {
    GameObject& car = makeCar("Car", 30, 4);
    steps(10);
    auto& drive = *car.getComponent<SplineFollower>();
    const Vec3 at = car.transform().position();
    // Without this, a car that never moved would also pass the check that it keeps its place.
    ASSERT_GT(drive.distance(), 20) << "the car was driving";

    car.getComponent<TrafficBehaviourController>()->TrafficBehaviour(collisionWith(car));
    EXPECT_FALSE(drive.enabled());
    EXPECT_FALSE(drive.isAiScript);
    steps(10);
    EXPECT_EQ(car.transform().position(), at);
}

TEST_F(TrafficTest, AHitWalkerStopsAndPlaysItsHitReaction) {
    for (TrafficType type : {TrafficType::Human, TrafficType::Animal}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The log is emptied for each type, or the LevelFail line of the first walker would
        // satisfy the check for the second.
        logLines.clear();
        GameObject& walker = makeWalker(str("Walker", static_cast<int>(type)), type);
        steps(5);
        auto& walk = *walker.getComponent<SplineFollower>();
        Animator& model = *walker.getComponentInChildren<Animator>();

        walker.getComponent<TrafficBehaviourController>()->TrafficBehaviour(collisionWith(walker));
        EXPECT_FALSE(walk.isAiScript);
        // No step has run since the hit, so the trigger is still set and can be read like a bool.
        EXPECT_TRUE(model.getBool("hit")) << "the trigger waits for the animator";
        EXPECT_TRUE(logLines.contains("LevelFail"));
        const float stoppedAt = walk.distance();
        steps(10);
        EXPECT_FLOAT_EQ(walk.distance(), stoppedAt);
        EXPECT_TRUE(walker.activeSelf());
    }
}

TEST_F(TrafficTest, AHitTrainVanishesAtOnce) {
    GameObject& train = makeCar("Train", 30);
    auto& reaction = *train.getComponent<TrafficBehaviourController>();
    // makeCar supplies the object and its reaction component. Only the type is changed, and
    // TrafficBehaviour goes by its value at the time of the hit.
    reaction.trafficType = TrafficType::Train;
    reaction.TrafficBehaviour(collisionWith(train));
    // Checked without a step in between, which is what holds the train to vanishing at once.
    EXPECT_FALSE(train.activeSelf());
}

TEST_F(TrafficTest, TrafficWithoutTheExpectedPartsIsLoggedNotCrashed) {
    GameObject* bare = nullptr;
    engine.build([&] {
        bare = &solid(engine.createObject("Bare"), Shape::Box, Vec3::one(), {});
        bare->addComponent<TrafficBehaviourController>();
    });
    auto& reaction = *bare->getComponent<TrafficBehaviourController>();
    // The value 7 stands for a type outside the handled ones and must reach the unknown-type line.
    // Train is left out: it deactivates the object, which the last check expects to stay active.
    for (TrafficType type :
         {TrafficType::Car, TrafficType::Human, TrafficType::Animal, static_cast<TrafficType>(7)}) {
        reaction.trafficType = type;
        reaction.TrafficBehaviour(collisionWith(*bare));
    }
    EXPECT_TRUE(logLines.contains("a car without a path follower"));
    // Human and Animal log this once each, which makes 2. A higher count would mean that the car
    // or the unknown type looked for an animator too.
    EXPECT_EQ(logLines.count("no animator to react with"), 2);
    EXPECT_TRUE(logLines.contains("unknown traffic type 7"));
    EXPECT_TRUE(bare->activeSelf());
}

TEST_F(TrafficTest, TheTrainStarterReactsToAnyCollider) {
    Animator* train = nullptr;
    engine.build([&] {
        GameObject& go = solid(engine.createObject("Train"), Shape::Box, {3, 3, 12}, {});
        train = &go.addComponent<Animator>();
        train->setController(hitController());
    });
    auto& starter = makeZone<TrainEnabler>("TrainStarter", {0, 1, 40});
    starter.train = train;
    // An untagged visitor is enough here, unlike for the hurdle and patch zones, which filter by
    // tag.
    passThrough("Pigeon", "Untagged", {0, 1, 40});
    EXPECT_TRUE(logLines.contains("Pigeon"));
    EXPECT_TRUE(train->getBool("hit"));
}

TEST_F(TrafficTest, TheHurdleComesUpForTheRiderEveryTime) {
    GameObject& hurdle = makeHidden("Hurdle");
    auto& zone = makeZone<HurdleEnabler>("HurdleZone", {0, 1, 40});
    zone.gameObjectToEnable = hurdle;

    passThrough("Dog", "Traffic", {0, 1, 40});
    EXPECT_FALSE(hurdle.activeSelf()) << "not for other tags";
    passThrough("Rider", "Player", {0, 1, 40});
    EXPECT_TRUE(hurdle.activeSelf());
    // Hiding the hurdle by hand leaves the zone as it is, so the second pass shows that the zone
    // is not used up by the first.
    hurdle.setActive(false);
    passThrough("Rider", "Player", {0, 1, 40});
    EXPECT_TRUE(hurdle.activeSelf()) << "fires again on a later entry";
}

TEST_F(TrafficTest, AnEnvironmentPatchSwitchesOnOnce) {
    GameObject& patch = makeHidden("Patch");
    auto& zone = makeZone<EnvPatchHandler>("PatchZone", {0, 1, 40});
    zone.EnvPatch = patch;

    // Player_tag is left at its default here, which lets Action through but not Player.
    passThrough("Rider", "Player", {0, 1, 40});
    EXPECT_FALSE(patch.activeSelf()) << "only things tagged for the patch";
    passThrough("Scout", "Action", {0, 1, 40});
    EXPECT_TRUE(patch.activeSelf());
    EXPECT_TRUE(zone.Once);
    EXPECT_FALSE(zone.gameObject().activeSelf()) << "the zone is gone";

    // Even brought back by hand, a used zone does nothing more.
    patch.setActive(false);
    // The zone must be active again, or its inactivity alone would explain why nothing happens.
    // With it active, only the state kept from the first use can hold the patch back.
    zone.gameObject().setActive(true);
    passThrough("Scout", "Action", {0, 1, 40});
    EXPECT_FALSE(patch.activeSelf());
}

TEST_F(TrafficTest, APatchZoneReadsTheTagItIsGiven) {
    GameObject& patch = makeHidden("Patch");
    auto& zone = makeZone<EnvPatchHandler>("PatchZone", {0, 1, 40});
    zone.EnvPatch = patch;
    // The same Rider that is ignored under the default tag now counts, so the zone compares
    // against this field and not a fixed tag.
    zone.Player_tag = "Player";
    passThrough("Rider", "Player", {0, 1, 40});
    EXPECT_TRUE(patch.activeSelf());
}

}  // namespace
}  // namespace bc::test
