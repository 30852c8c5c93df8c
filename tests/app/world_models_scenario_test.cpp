// The world's models in a session played as `brindlecourt sim` plays it, on the shipped
// content: the bike's wheels turn while it rides, waiting customers wave, served ones cheer or
// dance with their arms up, and no trigger zone on the way shows itself.

#include <string>
#include <vector>

#include "app_fixture.h"
#include "data/bike_handler.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "run/check_points.h"

namespace bc::app::test {
namespace {

class WorldModelsScenarioTest : public ScenarioTest {
protected:
    // The objects with a T of the level being played.
    template <class T>
    std::vector<T*> shown() {
        std::vector<T*> found;
        for (T* t : session->engine().findObjectsOfType<T>()) {
            if (t->gameObject().activeInHierarchy()) found.push_back(t);
        }
        return found;
    }

    static Transform* below(const Transform& from, const std::string& name) {
        for (Transform* child : from.children()) {
            if (child->gameObject().name() == name) return child;
            if (Transform* deeper = below(*child, name)) return deeper;
        }
        return nullptr;
    }

    Transform& part(const GameObject& model, const std::string& role) {
        Transform* found = below(model.transform(), model.name() + role);
        if (!found) {
            ADD_FAILURE() << model.name() << " has no " << role;
            return const_cast<Transform&>(model.transform());
        }
        return *found;
    }
};

TEST_F(WorldModelsScenarioTest, WheelsTurnCustomersWaveAndCheerAndZonesStayUnseen) {
    start();
    play("wait-until TapToStart 20\npress TapToStart\nhold\nwait 3\n");

    // The bike the rider is on turns its wheels as it goes.
    const std::vector<bikeHandler*> bikes = shown<bikeHandler>();
    ASSERT_EQ(bikes.size(), 1u) << "one bike is worn";
    ASSERT_TRUE(bikes[0]->frontWheel && bikes[0]->backWheel);
    // A spoke's top end moves round the axle.
    const Transform& wheel = bikes[0]->frontWheel->transform();
    const Vec3 before = wheel.rotation() * Vec3::up();
    play("wait 0.1\n");
    const Vec3 after = wheel.rotation() * Vec3::up();
    EXPECT_GT(distance(before, after), 0.05f) << "the front wheel did not turn";

    // Customers not yet reached wave one arm over their heads.
    int waving = 0;
    for (CheckPoints* point : shown<CheckPoints>()) {
        if (!point->nPcaAnimator || !point->nPcaAnimator->isInState("Idle")) continue;
        const GameObject& person = point->nPcaAnimator->gameObject();
        const float hand = part(person, "ArmRightHand").position().y;
        const float head = part(person, "Head").position().y;
        waving += hand > head;
    }
    EXPECT_GT(waving, 0);

    // No zone of the level draws its volume.
    for (BoxCollider* box : shown<BoxCollider>()) {
        if (box->isTrigger) {
            EXPECT_EQ(box->gameObject().visual().shape, Shape::None) << box->name();
        }
    }

    // Level one has no traffic: holding on reaches the finish.
    play("wait-until WinPanel 120\n");
    // Served customers celebrate with both hands up, above their shoulders.
    int cheering = 0;
    for (CheckPoints* point : session->engine().findObjectsOfType<CheckPoints>(true)) {
        const Ref<Animator>& animator = point->nPcaAnimator;
        if (!animator || !animator->gameObject().activeInHierarchy()) continue;
        if (!animator->isInState("Happy") && !animator->isInState("Dance")) continue;
        const GameObject& person = animator->gameObject();
        for (const char* side : {"Left", "Right"}) {
            EXPECT_GT(part(person, str("Arm", side, "Hand")).position().y,
                      part(person, str("Arm", side)).position().y)
                << person.name() << " keeps its " << side << " hand down";
        }
        ++cheering;
    }
    EXPECT_GT(cheering, 0);
}

}  // namespace
}  // namespace bc::app::test
