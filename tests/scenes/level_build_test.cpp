// The level objects built from the shipped level files: what each level holds, where the rider
// meets each zone, and the traffic and trains ready to move and to crash the rider.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine/engine_fixture.h"
#include "platform/paths/spline_follower.h"
#include "platform/paths/spline_path.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "run/check_points.h"
#include "run/cut_scene_controller.h"
#include "run/env_patch_handler.h"
#include "run/hurdle_enabler.h"
#include "run/level_script.h"
#include "run/spawner.h"
#include "run/traffic_behaviour_controller.h"
#include "run/train_enabler.h"
#include "scenes/content/content.h"
#include "scenes/content/content_constants.h"
#include "scenes/content/content_fixture.h"
#include "scenes/content/footprints.h"
#include "scenes/content/path_geometry.h"
#include "scenes/level_builder.h"
#include "scenes/level_combat.h"
#include "scenes/level_pieces.h"

namespace bc::scenes {
namespace {

using content::LevelLayout;

// Builds shipped levels one at a time in a small engine world and compares the resulting objects
// with the layout they came from. Each test makes a BuiltWorld, which leaves the level switched
// off, and reads its structure through tags, names and component searches. Tests that need
// movement call switchOn first and then advance the world's driver; rideRoute also adds a probe
// that records the zones it touches. The layouts belong to the content loaded once for the test
// program, and BuiltWorld refers to them without a copy.
const content::Content& shipped() {
    return content::testing::loadedShippedContent();
}

// Walks depth first, a parent before its children, and never asks whether an object is active, so
// it also finds everything in a level that is switched off.
void collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) collect(child->gameObject(), out);
}

// One level built on its own, switched off, in a world with physics.
struct BuiltWorld {
    // Members are set up in the order written here: the engine reference needs the fixture, and
    // physics and the log sink need the engine. Moving them about would use one before it exists.
    test::EngineFixture world;
    Engine& engine = world.engine;
    PhysicsWorld& physics = engine.addService<PhysicsWorld>(engine.log());
    // In place before the constructor's body runs, so messages logged while the level is being
    // built are caught too.
    MemoryLogSink log{engine.log()};
    const LevelLayout& layout;
    GameObject* root = nullptr;
    BuiltLevel built;

    // The index counts from 0 and the object's name from 1, so index 2 builds "Level3". An index
    // out of range throws from at() before anything is built.
    explicit BuiltWorld(int index) : layout(shipped().levels.at(static_cast<size_t>(index))) {
        engine.build([&] {
            root = &engine.createObject(str("Level", index + 1));
            built = buildLevel(engine, *root, layout);
            root->setActive(false);
        });
    }

    std::vector<GameObject*> objects() const {
        std::vector<GameObject*> all;
        collect(*root, all);
        return all;
    }
    std::vector<GameObject*> tagged(const std::string& tag) const {
        std::vector<GameObject*> out;
        for (GameObject* o : objects()) {
            if (o->compareTag(tag)) out.push_back(o);
        }
        return out;
    }
    // The true argument takes in inactive objects; without it a level that is still switched off
    // would seem to hold no components.
    template <class T>
    std::vector<T*> all() const {
        return root->getComponentsInChildren<T>(true);
    }
    // Returns the first match in the walk's order, or nullptr when there is none. Numbered names
    // count from 1, so the mover at index 0 is "Traffic1".
    GameObject* named(const std::string& name) const {
        for (GameObject* o : objects()) {
            if (o->name() == name) return o;
        }
        return nullptr;
    }

    // Runs the level's objects without its start-up, judge and intro, which need the whole
    // scene.
    void switchOn() {
        // These three are disabled while the root is still off. Activating the root first would
        // let them begin along with the rest of the level.
        built.script->setEnabled(false);
        built.spawner->setEnabled(false);
        built.cutScene->setEnabled(false);
        root->setActive(true);
    }
    // Joins the text of warnings and of anything more severe, one per line, so a failed comparison
    // with "" prints the messages themselves.
    std::string warnings() const {
        std::string out;
        for (const LogLine& line : log.lines()) {
            if (line.level >= LogLevel::Warning) out += line.text + "\n";
        }
        return out;
    }
};

// Compares a switched-off level with its layout, kind by kind. The count of each tag is checked
// before the objects are paired with layout entries by index, which relies on the builder adding
// them in the file's order.
TEST(LevelBuildTest, EveryShippedLevelHoldsWhatItsFileNames) {
    ASSERT_EQ(shipped().levels.size(), 10u);
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(str("level index ", index));
        BuiltWorld w(index);
        const LevelLayout& level = w.layout;
        const bool bonus = content::isBonusLevel(index);

        ASSERT_TRUE(w.built.script);
        EXPECT_EQ(w.built.script->playerComputerScript, w.built.route);
        ASSERT_TRUE(w.built.script->playerStartPosition);
        EXPECT_LT(distance(w.built.script->playerStartPosition->transform().position(),
                           level.route.front()),
                  1e-3f);
        ASSERT_TRUE(w.built.script->winEffect);
        EXPECT_TRUE(w.built.spawner);
        EXPECT_NEAR(w.built.route->length(), level.routeLength, 0.01f);

        const auto deliveries = w.tagged("PaperPoint");
        ASSERT_EQ(deliveries.size(), level.checkpoints.size());
        int pizzas = 0;
        for (size_t i = 0; i < deliveries.size(); ++i) {
            auto* point = deliveries[i]->getComponent<CheckPoints>();
            ASSERT_NE(point, nullptr);
            EXPECT_EQ(point->parcelType, ParcelType::SimplePizzaBox);
            EXPECT_EQ(point->noOfItemBox, level.checkpoints[i].noOfItemBox);
            EXPECT_EQ(static_cast<int>(point->itemBoxes.size()), level.checkpoints[i].itemBoxes);
            ASSERT_TRUE(point->nPcaAnimator);
            EXPECT_FALSE(point->nPcaAnimator->transform().isChildOf(deliveries[i]->transform()))
                << "a customer must outlive its zone";
            EXPECT_TRUE(point->emoji && point->Bademoji && point->arrow);
            // Summed from the built zones rather than from the layout, so the check against the
            // level table's box count covers what the rider will really meet.
            pizzas += point->noOfItemBox;
        }
        EXPECT_LE(pizzas, shipped().levelTable.amountofBoxes[static_cast<size_t>(index)]);

        const auto shops = w.tagged("ParcelPickUp");
        ASSERT_EQ(shops.size(), level.parcelPickUp ? 1u : 0u);
        if (level.parcelPickUp) {
            // Loading takes the shop's children one by one: they must be the parcels alone.
            EXPECT_EQ(shops[0]->transform().childCount(), level.parcelPickUp->parcels);
            EXPECT_NE(shops[0]->getComponent<CheckPoints>(), nullptr);
        }
        const auto receivers = w.tagged("ParcelReceiver");
        ASSERT_EQ(receivers.size(), level.parcelReceivers.size());
        for (size_t i = 0; i < receivers.size(); ++i) {
            auto* point = receivers[i]->getComponent<CheckPoints>();
            ASSERT_NE(point, nullptr);
            EXPECT_EQ(point->parcelType, ParcelType::SpecialBox);
            EXPECT_EQ(static_cast<int>(point->itemBoxes.size()),
                      level.parcelReceivers[i].itemBoxes);
        }

        const size_t cash = w.tagged("CashBomb").size(), balloons = w.tagged("Baloons").size();
        EXPECT_EQ(cash, level.cashBombs.size());
        EXPECT_EQ(balloons, level.balloons.size());
        if (bonus) {
            EXPECT_GT(cash + balloons, 0u) << "a bonus level pays in pickups";
            EXPECT_TRUE(deliveries.empty() && shops.empty() && receivers.empty());
        } else {
            EXPECT_EQ(cash + balloons, 0u) << "cash picked up here would never be paid";
        }

        // Trains carry the same tag as other traffic, so three movers and one train must give four
        // tagged objects.
        EXPECT_EQ(w.tagged("Traffic").size(), level.traffic.size() + level.trains.size());
        EXPECT_EQ(w.all<TrainEnabler>().size(), level.trains.size());
        size_t switchedTraffic = 0;
        for (const auto& mover : level.traffic) switchedTraffic += mover.enablerAt ? 1 : 0;
        // Hurdles and rider-triggered movers share one enabler component: two hurdles and three
        // such movers make five. Movers that run from the start have none.
        EXPECT_EQ(w.all<HurdleEnabler>().size(), level.hurdles.size() + switchedTraffic);
        EXPECT_EQ(w.all<EnvPatchHandler>().size(), level.patches.size());
        EXPECT_EQ(w.tagged("Action").size(), level.patches.size());
        EXPECT_EQ(w.tagged("WinTrigger").size(), 1u);

        for (GameObject* o : w.objects()) {
            EXPECT_FALSE(o->visual().label.empty()) << o->name() << " has nothing to show";
        }
        // Read after all the other checks, so it covers the whole build.
        EXPECT_EQ(w.warnings(), "");
    }
}

// A rider-sized probe that rides the level's route at the rider's full speed and notes the
// distance at which it first touches each zone.
class RouteProbe : public Component {
public:
    // Has to be set before the level runs: OnTriggerEnter uses it without a check, while
    // FixedUpdate just stands still without it.
    Ref<SplineFollower> follower;
    std::map<std::string, float> entered;

protected:
    void FixedUpdate() override {
        if (follower) follower->advance();
    }
    void OnTriggerEnter(Collider& other) override {
        // emplace leaves an existing entry alone, so touching the same zone again cannot replace
        // the distance of the first touch. The distance is that of the rider's middle, not of the
        // nose.
        entered.emplace(other.name(), follower->distance());
    }
};

// Adds the probe while the level is still off, then switches the level on and rides to the end.
// The returned reference points into the engine of w, so it must not be used after w is gone.
RouteProbe& rideRoute(BuiltWorld& w) {
    RouteProbe* probe = nullptr;
    w.engine.build([&] {
        GameObject& rider = w.engine.createObject("Probe");
        rider.setTag("Player");
        auto& box = rider.addComponent<BoxCollider>();
        box.setSize({content::kRiderFootprint.width, 1.4f, content::kRiderFootprint.length});
        // Half the height of 1.4, which puts the bottom of the box on the route itself.
        box.setCenter({0, 0.7f, 0});
        rider.addComponent<Rigidbody>().isKinematic = true;
        auto& follower = rider.addComponent<SplineFollower>();
        follower.followSpeed = 10;
        follower.setPath(w.built.route);
        probe = &rider.addComponent<RouteProbe>();
        probe->follower = follower;
    });
    w.switchOn();
    // Route length over the follow speed of 10, plus a second to spare: a route of 300 gets 31
    // seconds. A change of followSpeed has to be made here as well, or the ride may end before the
    // last zones.
    w.world.driver.advance(w.layout.routeLength / 10 + 1, 50);
    return *probe;
}

// Lists the zones the layout promises, sorted by how their distance is meant, and compares them
// with the probe's record in both directions: the total rules out extra zones, and the lookups by
// name rule out absent ones.
TEST(LevelBuildTest, TheRiderMeetsEachZoneWhereTheLevelFilePutsIt) {
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(str("level index ", index));
        BuiltWorld w(index);
        const LevelLayout& level = w.layout;
        const RouteProbe& probe = rideRoute(w);

        // Zones on the route: the bike's nose reaches a zone at `at` with the rider's middle
        // just short of it. Zones that switch something on are met with the middle at their
        // distance, as the content's traffic timings count.
        std::vector<std::pair<std::string, float>> onRoute, switches;
        for (size_t i = 0; i < level.checkpoints.size(); ++i)
            onRoute.push_back({str("PaperPoint", i + 1), level.checkpoints[i].place.at});
        if (level.parcelPickUp) onRoute.push_back({"ParcelPickUp", level.parcelPickUp->place.at});
        for (size_t i = 0; i < level.parcelReceivers.size(); ++i)
            onRoute.push_back({str("ParcelReceiver", i + 1), level.parcelReceivers[i].place.at});
        for (size_t i = 0; i < level.cashBombs.size(); ++i)
            onRoute.push_back({str("CashBomb", i + 1), level.cashBombs[i].place.at});
        for (size_t i = 0; i < level.balloons.size(); ++i)
            onRoute.push_back({str("Baloons", i + 1), level.balloons[i].place.at});
        for (size_t i = 0; i < level.patches.size(); ++i)
            onRoute.push_back({str("EnvPatchZone", i + 1), level.patches[i].place.at});
        onRoute.push_back({"WinTrigger", level.winTriggerAt});
        for (size_t i = 0; i < level.combat.size(); ++i)
            onRoute.push_back({str("CombatStretch", i + 1), level.combat[i].startAt});
        // This zone exists just on levels with combat, and lies kCombatFailLead before the win
        // trigger.
        if (!level.combat.empty())
            onRoute.push_back({"CombatFailTrigger", level.winTriggerAt - scenes::kCombatFailLead});
        for (size_t i = 0; i < level.traffic.size(); ++i) {
            // Movers without an enabler run from the start and have no zone to expect. The number
            // in the name is the mover's place among all traffic, so numbers may be skipped.
            if (level.traffic[i].enablerAt)
                switches.push_back({str("TrafficEnabler", i + 1), *level.traffic[i].enablerAt});
        }
        for (size_t i = 0; i < level.trains.size(); ++i)
            switches.push_back({str("TrainEnabler", i + 1), level.trains[i].starterAt});
        for (size_t i = 0; i < level.hurdles.size(); ++i)
            switches.push_back({str("HurdleEnabler", i + 1), level.hurdles[i].enablerAt});
        EXPECT_EQ(probe.entered.size(), onRoute.size() + switches.size())
            << "the rider meets the level's zones and nothing else";

        // The earliest touch: the nose is half a rider ahead of the middle, and the zone reaches
        // kZoneDepth towards it.
        const float reach = content::kRiderFootprint.length / 2 + kZoneDepth;
        for (const auto& [name, at] : onRoute) {
            auto it = probe.entered.find(name);
            ASSERT_NE(it, probe.entered.end()) << name << " was never touched";
            // The 0.25 allows for movement between physics steps. With a zone at 100 and a reach
            // of r, the first touch must lie between 99.75 - r and 100.
            EXPECT_GE(it->second, at - reach - 0.25f) << name;
            EXPECT_LE(it->second, at) << name;
        }
        for (const auto& [name, at] : switches) {
            auto it = probe.entered.find(name);
            ASSERT_NE(it, probe.entered.end()) << name << " was never touched";
            // Here the middle itself counts, so the margin is the same on both sides: a switch at
            // 125 must be met between 124.75 and 125.25.
            EXPECT_NEAR(it->second, at, 0.25f) << name;
        }
        // Patches react to the rider's own tag and switch their scenery on.
        for (auto* patch : w.all<EnvPatchHandler>()) {
            ASSERT_TRUE(patch->EnvPatch);
            EXPECT_TRUE(patch->EnvPatch->activeSelf()) << patch->name();
        }
    }
}

// Splits the customer's offset from the route point into a part to the rider's right and a part
// along the route. The first must equal the file's side, negative to the left, and the second must
// be zero, so the customer stands level with the zone's distance.
TEST(LevelBuildTest, CustomersStandBesideTheRouteOnTheSideTheFileGives) {
    BuiltWorld w(2);
    // Worked out here from the layout's points, so the builder's result is measured against a
    // route of its own and not against the built path.
    const content::PathGeometry route(w.layout.route);
    const auto deliveries = w.tagged("PaperPoint");
    ASSERT_EQ(deliveries.size(), w.layout.checkpoints.size());
    for (size_t i = 0; i < deliveries.size(); ++i) {
        const content::Placement& place = w.layout.checkpoints[i].place;
        const Vec3 customer =
            deliveries[i]->getComponent<CheckPoints>()->nPcaAnimator->transform().position();
        const Vec3 offset = customer - route.positionAt(place.at);
        EXPECT_NEAR(dot(offset, route.rightAt(place.at)), place.side, 0.01f) << "customer " << i;
        EXPECT_NEAR(dot(offset, route.forwardAt(place.at)), 0, 0.01f) << "customer " << i;
    }
}

// Checks each mover and train as built, before anything has moved. Positions along the path,
// active flags and enabler links are therefore the starting state that the level file asks for.
TEST(LevelBuildTest, TrafficCarriesWhatTheCrashNeedsAndRunsOnItsOwn) {
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(str("level index ", index));
        BuiltWorld w(index);
        // Counts the enablers for each object, so a mover wired to two of them fails as surely as
        // one wired to none.
        std::map<GameObject*, int> switchedOnBy;
        for (auto* enabler : w.all<HurdleEnabler>()) {
            if (enabler->gameObjectToEnable) ++switchedOnBy[enabler->gameObjectToEnable.get()];
        }
        for (size_t i = 0; i < w.layout.traffic.size(); ++i) {
            const content::TrafficMover& mover = w.layout.traffic[i];
            GameObject* traffic = w.named(str("Traffic", i + 1));
            ASSERT_NE(traffic, nullptr);
            EXPECT_TRUE(traffic->compareTag("Traffic"));
            auto* body = traffic->getComponent<Rigidbody>();
            ASSERT_NE(body, nullptr);
            EXPECT_FALSE(body->isKinematic) << "a kinematic rider only meets bodies that are not";
            EXPECT_FALSE(body->useGravity);
            auto* box = traffic->getComponent<BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isTrigger);
            const content::Footprint size = content::moverFootprint(mover.type);
            EXPECT_FLOAT_EQ(box->size().x, size.width);
            EXPECT_FLOAT_EQ(box->size().z, size.length);
            EXPECT_FLOAT_EQ(box->center().y, box->size().y / 2) << "resting on its path";
            auto* reaction = traffic->getComponent<TrafficBehaviourController>();
            ASSERT_NE(reaction, nullptr);
            // Two separate enums, one for content and one for the run, are compared by number.
            // Reordering either one breaks the match.
            EXPECT_EQ(static_cast<int>(reaction->trafficType), static_cast<int>(mover.type));
            auto* follower = traffic->getComponent<SplineFollower>();
            ASSERT_NE(follower, nullptr);
            EXPECT_TRUE(follower->isAiScript);
            EXPECT_TRUE(follower->loop);
            EXPECT_FLOAT_EQ(follower->followSpeed, mover.speed);
            ASSERT_NE(follower->path(), nullptr);
            EXPECT_EQ(follower->path()->points(), mover.path);
            EXPECT_EQ(follower->path()->closed(), mover.closed);
            EXPECT_NEAR(follower->distance(), mover.startOffset, 0.01f);
            if (mover.type != content::TrafficType::Car) {
                EXPECT_NE(traffic->getComponentInChildren<Animator>(true), nullptr)
                    << "a walker reacts to a hit through its animator";
            }
            // activeSelf is the mover's own flag. The level's root is off here, so
            // activeInHierarchy would be false for every mover and prove nothing.
            EXPECT_EQ(traffic->activeSelf(), !mover.enablerAt);
            // Looking up a mover that no enabler names adds a zero to the map, which is just what
            // a mover running from the start should have.
            EXPECT_EQ(switchedOnBy[traffic], mover.enablerAt ? 1 : 0);
        }
        const auto starters = w.all<TrainEnabler>();
        ASSERT_EQ(starters.size(), w.layout.trains.size());
        for (auto* starter : starters) {
            ASSERT_TRUE(starter->train);
            GameObject& train = starter->train->gameObject();
            EXPECT_TRUE(train.compareTag("Traffic"));
            ASSERT_NE(train.getComponent<Rigidbody>(), nullptr);
            EXPECT_FALSE(train.getComponent<Rigidbody>()->isKinematic);
            ASSERT_NE(train.getComponent<TrafficBehaviourController>(), nullptr);
            EXPECT_EQ(train.getComponent<TrafficBehaviourController>()->trafficType,
                      TrafficType::Train);
        }
    }
}

// Lets the level run for three seconds with the car still off, then switches the car on by hand,
// without a rider or its zone, and measures one second of travel.
TEST(LevelBuildTest, ASwitchedOnMoverSetsOffFromItsStartAtItsSpeed) {
    BuiltWorld w(1);  // level 2: the junction car at 150 waits for the rider at 125
    const content::TrafficMover& car = w.layout.traffic[0];
    ASSERT_TRUE(car.enablerAt);
    w.switchOn();
    GameObject* traffic = w.named("Traffic1");
    ASSERT_NE(traffic, nullptr);
    w.world.driver.advance(3, 50);
    // The root is active by now, so this can be false just because the car itself is off.
    EXPECT_FALSE(traffic->activeInHierarchy()) << "it waits for the rider";
    const content::PathGeometry path(car.path);
    EXPECT_LT(distance(traffic->transform().position(), path.positionAt(car.startOffset)), 0.01f);

    traffic->setActive(true);
    w.world.driver.advance(1, 50);
    // Subtracting the start offset gives the travel as long as the car does not reach the end of
    // its looping path within that second.
    const float travelled = traffic->getComponent<SplineFollower>()->distance() - car.startOffset;
    // The margin is 0.04 seconds of travel: at 8 units a second, anything from 7.68 to 8.32
    // passes.
    EXPECT_NEAR(travelled, car.speed * 1.0f, car.speed * 0.04f);
}

TEST(LevelBuildTest, AStartedTrainRunsItsTrackOnceAndStaysAtItsEnd) {
    BuiltWorld w(2);  // level 3: the canal line
    const content::Train& line = w.layout.trains[0];
    w.switchOn();
    auto starters = w.all<TrainEnabler>();
    ASSERT_EQ(starters.size(), 1u);
    Transform& train = starters[0]->train->transform();
    const Vec3 start = line.track.front(), end = line.track.back();
    // Takes the straight line between the track's ends as its length, so it suits a straight
    // track: 120 units at 15 a second take 8 seconds.
    const float runTime = distance(start, end) / line.speed;

    w.world.driver.advance(2, 50);
    EXPECT_LT(content::groundDistance(train.position(), start), 0.01f) << "it waits to be started";

    // Sets the trigger directly, so the run begins at a known moment and needs no rider in the
    // starter's zone.
    starters[0]->train->setTrigger(TrainEnabler::Hit);
    w.world.driver.advance(runTime / 2, 50);
    // Half the run time should give half the distance, within a tenth of a second of travel: 1.5
    // units at a speed of 15.
    EXPECT_NEAR(content::groundDistance(train.position(), start), distance(start, end) / 2,
                line.speed * 0.1f);
    // The extra 0.1 seconds makes sure the train has arrived, even if its start or the stepping
    // cost a little time.
    w.world.driver.advance(runTime / 2 + 0.1, 50);
    EXPECT_LT(content::groundDistance(train.position(), end), 0.01f);
    // Traffic movers loop but a train must not; five more seconds would show it setting off again.
    w.world.driver.advance(5, 50);
    EXPECT_LT(content::groundDistance(train.position(), end), 0.01f) << "and stays there";
}

}  // namespace
}  // namespace bc::scenes
