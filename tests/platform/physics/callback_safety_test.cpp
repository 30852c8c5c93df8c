// Contact callbacks that tear the scene apart: destroying, deactivating, disabling and
// spawning from inside a callback must neither touch freed memory nor report stale contacts.
// (Run under the address sanitizer to make the memory half of that bite.)

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;

class OnEnter : public Component {
public:
    std::function<void(Collider&)> trigger;
    std::function<void(const Collision&)> collision;

protected:
    void OnTriggerEnter(Collider& other) override {
        if (trigger) trigger(other);
    }
    void OnCollisionEnter(const Collision& c) override {
        if (collision) collision(c);
    }
};

class CallbackSafetyTest : public ::testing::Test, public PhysicsFixture {};

TEST_F(CallbackSafetyTest, ZoneCallbackChangesTheScene) {
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject& zone, Collider& rider)> act;
        bool riderHears;
    };
    const Case cases[] = {
        {"destroys the rider",
         [](Engine& e, GameObject&, Collider& rider) { e.destroy(rider.gameObject()); }, false},
        {"deactivates the rider",
         [](Engine&, GameObject&, Collider& rider) { rider.gameObject().setActive(false); }, false},
        {"disables the rider's collider",
         [](Engine&, GameObject&, Collider& rider) { rider.setEnabled(false); }, false},
        {"destroys itself", [](Engine& e, GameObject& zone, Collider&) { e.destroy(zone); }, true},
        {"deactivates itself", [](Engine&, GameObject& zone, Collider&) { zone.setActive(false); },
         true},
        {"removes the rider's body",
         [](Engine& e, GameObject&, Collider& rider) { e.destroy(*rider.attachedRigidbody()); },
         true},
    };
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        z += 100;
        // The zone joins the world first, so it hears the entry first.
        GameObject& zone = box("zone", {0, 0, z}, {2, 2, 2}, true);
        GameObject& rider = sphere("rider", {0, 0, z}, 0.5f, false, BodyKind::Kinematic);
        Engine& e = engine;
        zone.addComponent<OnEnter>().trigger = [&](Collider& other) { c.act(e, zone, other); };
        int riderHeard = 0;  // counted outside the rider, which may not outlive the frame
        rider.addComponent<OnEnter>().trigger = [&](Collider&) { ++riderHeard; };
        step();
        EXPECT_EQ(riderHeard, c.riderHears ? 1 : 0);
        step(3);  // the destroys land and the next steps run over what is left
    }
}

TEST_F(CallbackSafetyTest, DestroyedRiderIsNotToldAboutTheOtherZonesOfTheStep) {
    GameObject& first = box("first", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& second = box("second", {0, 0, 0}, {3, 3, 3}, true);
    GameObject& rider = sphere("rider", {0, 0, 0}, 0.5f, false, BodyKind::Kinematic);
    Ref<GameObject> riderRef(rider);
    first.addComponent<OnEnter>().trigger = [&](Collider& other) {
        engine.destroy(other.gameObject());
    };
    const size_t collidersBefore = world.colliderCount();
    step();
    EXPECT_THAT(heard(first).heard, ElementsAre("trigger:rider"));
    EXPECT_THAT(heard(second).heard, ElementsAre("trigger:rider"));
    EXPECT_FALSE(riderRef);
    EXPECT_EQ(world.colliderCount(), collidersBefore - 1);
    EXPECT_EQ(world.bodyCount(), 0u);
    step(2);
    EXPECT_THAT(heard(second).heard, ElementsAre("trigger:rider"));
}

// The crash: the rider hits traffic, hides itself, makes the other kinematic and spawns a
// wreck with tumbling boxes where it stood.
TEST_F(CallbackSafetyTest, CrashThatSpawnsAndHidesInsideTheCallback) {
    GameObject& rider = box("rider", {0, 0, 0}, {1, 1, 1}, false, BodyKind::Kinematic);
    GameObject& car = box("car", {0.8f, 0, 0}, {1, 1, 1}, false, BodyKind::Dynamic);
    GameObject* wreck = nullptr;
    int crashes = 0;
    rider.addComponent<OnEnter>().collision = [&](const Collision& hit) {
        ++crashes;
        hit.rigidbody->isKinematic = true;
        rider.setActive(false);
        wreck = &box("wreck", rider.transform().position(), {1, 1, 1}, false, BodyKind::Dynamic);
    };
    step();
    ASSERT_EQ(crashes, 1);
    ASSERT_NE(wreck, nullptr);
    step(5);
    EXPECT_EQ(crashes, 1);
    // The wreck came up inside the car, which is now kinematic: it pushes the wreck out.
    EXPECT_THAT(heard(*wreck).heard, ElementsAre("collision:car"));
    EXPECT_GE(distance(wreck->transform().position(), car.transform().position()), 0.99f);
}

TEST_F(CallbackSafetyTest, ColliderSpawnedInACallbackJoinsFromTheNextStep) {
    GameObject& zone = box("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& rider = sphere("rider", {0, 0, 0}, 0.5f, false, BodyKind::Kinematic);
    bool spawned = false;
    zone.addComponent<OnEnter>().trigger = [&](Collider&) {
        if (spawned) return;
        spawned = true;
        box("bonus", {0, 0, 0}, {1, 1, 1}, true);
    };
    step();
    EXPECT_THAT(heard(rider).heard, ElementsAre("trigger:zone"));
    step();
    EXPECT_THAT(heard(rider).heard, ElementsAre("trigger:zone", "trigger:bonus"));
}

TEST_F(CallbackSafetyTest, SceneSwitchWhileTouchingLeavesNothingBehind) {
    box("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& rider = sphere("rider", {0, 0, 0}, 0.5f, false, BodyKind::Kinematic);
    step();
    EXPECT_THAT(heard(rider).heard, ElementsAre("trigger:zone"));
    engine.destroy(rider);
    step();
    GameObject& next = sphere("next", {0, 0, 0}, 0.5f, false, BodyKind::Kinematic);
    step();
    EXPECT_THAT(heard(next).heard, ElementsAre("trigger:zone"));
    EXPECT_EQ(world.colliderCount(), 2u);
    EXPECT_EQ(world.bodyCount(), 1u);
}

}  // namespace
}  // namespace bc::test
