// Trigger zones: when an entry is reported, to whom, and what keeps a pair silent.

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/physics_fixture.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Moves riders in and out of trigger zones and reads what each side's log heard after a step.
// Entries are reported during steps, so a change of place or state shows up only once the test
// steps. Staying inside adds nothing; a new entry needs the pair to have been apart at a step, or
// one side to have been switched off. Looping tests leave old objects in place and put each case
// 100 m further along z, so cases cannot meet.
class TriggerTest : public ::testing::Test, public PhysicsFixture {};

TEST_F(TriggerTest, EnterIsReportedOncePerEntryToBothSides) {
    GameObject& zone = box("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& rider = sphere("rider", {-5, 0, 0}, 0.5f, false, BodyKind::Kinematic);
    // A step with the rider well away shows that existing in the same world is not an entry.
    step();
    EXPECT_THAT(heard(zone).heard, IsEmpty());

    rider.transform().setPosition({0, 0, 0});
    step();
    EXPECT_THAT(heard(zone).heard, ElementsAre("trigger:rider"));
    EXPECT_THAT(heard(rider).heard, ElementsAre("trigger:zone"));

    // The zone reaches x = 1 and the rider's radius is 0.5, so even with its centre on the wall at
    // 1.0 it still overlaps.
    for (float x : {0.2f, 0.6f, 1.0f}) {  // moving around inside: no new entry
        rider.transform().setPosition({x, 0, 0});
        step();
    }
    EXPECT_EQ(heard(rider).count("trigger:zone"), 1);

    rider.transform().setPosition({5, 0, 0});
    // This step has to see the rider outside. Without it the two moves would look like one move
    // within the zone, and no second entry would be due.
    step();
    rider.transform().setPosition({0.5f, 0, 0});
    step();
    EXPECT_EQ(heard(rider).count("trigger:zone"), 2);
    EXPECT_EQ(heard(zone).count("trigger:rider"), 2);
}

TEST_F(TriggerTest, NeedsABodyOnEitherSide) {
    struct Case {
        BodyKind rider;
        BodyKind zone;
        bool riderIsTrigger;
        bool reported;
    };
    // One body is enough, whichever side has it and whether it is kinematic or dynamic. Making the
    // rider a trigger too does not replace the body, as the second row shows, nor does it prevent
    // the report, as the last one does.
    const Case cases[] = {
        {BodyKind::None, BodyKind::None, false, false},
        {BodyKind::None, BodyKind::None, true, false},  // two static triggers
        {BodyKind::Kinematic, BodyKind::None, false, true},
        {BodyKind::Dynamic, BodyKind::None, false, true},
        {BodyKind::None, BodyKind::Kinematic, false, true},
        {BodyKind::Kinematic, BodyKind::Kinematic, true, true},
    };
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(str(bodyKindName(c.rider), " rider, ", bodyKindName(c.zone), " zone"));
        z += 100;
        GameObject& zone = box("zone", {0, 0, z}, {2, 2, 2}, true, c.zone);
        GameObject& rider = sphere("rider", {0, 0, z}, 0.5f, c.riderIsTrigger, c.rider);
        step();
        // Both logs are checked because a report must reach both sides or neither, including the
        // side without a body.
        EXPECT_EQ(heard(zone).count("trigger:rider"), c.reported ? 1 : 0);
        EXPECT_EQ(heard(rider).count("trigger:zone"), c.reported ? 1 : 0);
    }
}

TEST_F(TriggerTest, SilencedColliderReportsNothingAndEntersAgainWhenBack) {
    struct Case {
        const char* how;
        std::function<void(GameObject& zone, GameObject& holder)> off;
        std::function<void(GameObject& zone, GameObject& holder)> on;
    };
    const Case cases[] = {
        {"zone collider disabled",
         [](GameObject& z, GameObject&) { z.getComponent<BoxCollider>()->setEnabled(false); },
         [](GameObject& z, GameObject&) { z.getComponent<BoxCollider>()->setEnabled(true); }},
        {"zone object inactive", [](GameObject& z, GameObject&) { z.setActive(false); },
         [](GameObject& z, GameObject&) { z.setActive(true); }},
        {"zone's parent inactive", [](GameObject&, GameObject& h) { h.setActive(false); },
         [](GameObject&, GameObject& h) { h.setActive(true); }},
    };
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        z += 100;
        GameObject& holder = engine.createObject("holder");
        GameObject& zone = box("zone", {0, 0, z}, {2, 2, 2}, true);
        // The holder is at the origin with no rotation or scaling, so taking it as parent leaves
        // the zone where it was built.
        zone.transform().setParent(&holder.transform());
        // Switched off before the rider exists, so no entry can have been reported earlier.
        c.off(zone, holder);
        GameObject& rider = sphere("rider", {0, 0, z}, 0.5f, false, BodyKind::Kinematic);
        step(3);
        EXPECT_THAT(heard(rider).heard, IsEmpty());
        EXPECT_THAT(heard(zone).heard, IsEmpty());

        c.on(zone, holder);
        step();
        // The rider has not moved since it was created inside, so becoming active again must
        // itself count as an entry.
        EXPECT_THAT(heard(rider).heard, ElementsAre("trigger:zone"));

        // Switched off and on between two steps while overlapping: a fresh entry.
        c.off(zone, holder);
        // No step runs between off and on, so comparing overlaps from step to step would see no
        // change. Switching off has to end the pair at once for the second entry to be reported.
        c.on(zone, holder);
        step();
        EXPECT_EQ(heard(rider).count("trigger:zone"), 2);
    }
}

TEST_F(TriggerTest, BodyOnAParentHearsItsChildColliders) {
    GameObject& zone = box("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* bike = nullptr;
    GameObject* wheel = nullptr;
    GameObject* frame = nullptr;
    engine.build([&] {
        bike = &engine.createObject("bike");
        // Starts 10 m from the zone so that the first step tests only the parts against each
        // other.
        bike->transform().setPosition({-10, 0, 0});
        addBody(*bike, BodyKind::Kinematic);
        bike->addComponent<ContactLog>();
        wheel = &engine.createObject("wheel", &bike->transform());
        wheel->addComponent<SphereCollider>().setRadius(0.5f);
        wheel->addComponent<ContactLog>();
        // Overlaps the wheel: parts of one body never meet.
        frame = &engine.createObject("frame", &bike->transform());
        // Left at its default size and centred on the bike like the wheel, so the two overlap from
        // the start.
        frame->addComponent<BoxCollider>();
        frame->addComponent<ContactLog>();
    });
    step();
    EXPECT_THAT(heard(*bike).heard, IsEmpty());
    EXPECT_THAT(heard(*wheel).heard, IsEmpty());
    // The wheel has no body of its own; its collider finds the one on the parent.
    EXPECT_EQ(wheel->getComponent<Collider>()->attachedRigidbody(),
              bike->getComponent<Rigidbody>());

    bike->transform().setPosition({0, 0, 0});
    step();
    EXPECT_THAT(heard(*wheel).heard, ElementsAre("trigger:zone"));
    EXPECT_THAT(heard(*frame).heard, ElementsAre("trigger:zone"));
    // The bike has no collider, yet it hears one entry for each child collider, so the same zone
    // appears twice.
    EXPECT_THAT(heard(*bike).heard, ElementsAre("trigger:zone", "trigger:zone"));
    // The zone is told of the collider that entered, not of the object holding the body, and in
    // the order the parts were created.
    EXPECT_THAT(heard(zone).heard, ElementsAre("trigger:wheel", "trigger:frame"));
}

// Bounds follow the object's placement: position, rotation and the scale of its parents.
TEST_F(TriggerTest, ZoneShapeFollowsItsTransform) {
    struct Case {
        const char* what;
        Vec3 parentScale;
        Vec3 zoneEuler;
        Vec3 riderOffset;
        bool inside;
    };
    // The wall is 6 long in x and 0.5 thick in z, and the rider's radius is 0.25. Unturned it
    // reaches 0.25 + 0.25 = 0.5 in z, so 1.0 misses; scaled by 4 it reaches 1.25. Turned 90 its
    // length lies along z and reaches 3.25, so 2.0 is inside. Turned 45, both riders are 2.12 from
    // the centre: one along the thin direction, far outside 0.5, the other along the length,
    // within 3.
    const Case cases[] = {
        {"plain, just off the wall", {1, 1, 1}, {0, 0, 0}, {0, 0, 1.0f}, false},
        {"parent scaled 4", {4, 4, 4}, {0, 0, 0}, {0, 0, 1.0f}, true},
        {"thin wall across x", {1, 1, 1}, {0, 0, 0}, {0, 0, 2.0f}, false},
        {"thin wall turned 90", {1, 1, 1}, {0, 90, 0}, {0, 0, 2.0f}, true},
        // Inside the turned wall's axis-aligned bounds but off the wall itself.
        {"thin wall turned 45, off it", {1, 1, 1}, {0, 45, 0}, {1.5f, 0, 1.5f}, false},
        {"thin wall turned 45, on it", {1, 1, 1}, {0, 45, 0}, {1.5f, 0, -1.5f}, true},
    };
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        z += 100;
        GameObject* zone = nullptr;
        engine.build([&] {
            GameObject& parent = engine.createObject("parent");
            parent.transform().setPosition({0, 0, z});
            parent.transform().setLocalScale(c.parentScale);
            zone = &engine.createObject("zone", &parent.transform());
            zone->transform().setLocalEulerAngles(c.zoneEuler);
            zone->addComponent<BoxCollider>().setSize({6, 2, 0.5f});
            zone->getComponent<BoxCollider>()->isTrigger = true;
            zone->addComponent<ContactLog>();
        });
        GameObject& rider =
            sphere("rider", Vec3{0, 0, z} + c.riderOffset, 0.25f, false, BodyKind::Kinematic);
        step();
        EXPECT_EQ(heard(rider).count("trigger:zone"), c.inside ? 1 : 0);
    }
}

TEST_F(TriggerTest, ZoneWithABrokenPlacementIsLeftOutWithOneLine) {
    MemoryLogSink sink(engine.log());
    GameObject& zone = box("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& rider = sphere("rider", {0, 0, 0}, 0.5f, false, BodyKind::Kinematic);
    zone.transform().setPosition({std::nanf(""), 0, 0});
    // Five steps with the broken placement may write only one line between them, so the message
    // must not repeat on each step.
    step(5);
    EXPECT_EQ(sink.count("not finite"), 1);
    EXPECT_THAT(heard(rider).heard, IsEmpty());
    EXPECT_THAT(world.overlapSphere({0, 0, 0}, 10), ::testing::SizeIs(1));  // the rider alone

    zone.transform().setPosition({0, 0, 0});
    // A finite position is enough to bring the zone back; nothing has to be enabled again, and the
    // overlap counts as a first entry.
    step();
    EXPECT_THAT(heard(rider).heard, ElementsAre("trigger:zone"));
}

}  // namespace
}  // namespace bc::test
