/*
 * Builds the whole delivery scene in code and lets a test drive it. The constructor creates the
 * registry, makeRider stores the level index and wakes a rider whose handler stacks its boxes, and
 * makeCustomer or makeZone add places to reach. enter() then sends a zone to the rider as a
 * trigger message, and the outcome is read from the objects, from laterCalls or from stackLook().
 * makeRider has to come before enter() and stackLook(), which go through pointers that are null
 * until then. The engine owns all objects; the fixture keeps plain pointers to them.
 */
#pragma once
// A small delivery run for the checkpoint, progress-bar and unloading tests: the game world of
// the level tests plus physics, the scene registry, a rider with its carrier, pizza throw point
// and cash collector, and builders for customer zones. Sounds, vibrations and the stand-ins of
// later components record what they were asked in `laterCalls` ("oneTimePLayer.throw",
// "Vibrate 6", "soundSource2.coin", "MainMenuManager.AddCash 50", ...).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/reference_manager.h"
#include "level/cash_later_hooks.h"
#include "level/game_world_fixture.h"
#include "level/player_cash_collector.h"
#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "run/check_point_handler.h"
#include "run/check_points.h"
#include "run/emoji_handler.h"
#include "run/later_hooks.h"
#include "run/level_script.h"
#include "run/parcel_projectile.h"
#include "run/parcel_script.h"
#include "run/player_controller.h"
#include "run/spawner.h"

namespace bc::test {

// A customer zone and the objects around it.
struct Customer {
    // Plain pointers to objects owned by the engine. Copying a Customer copies no scene objects,
    // so makeCustomer can return it by value and a temporary one may be dropped.
    GameObject* zone = nullptr;
    BoxCollider* collider = nullptr;
    CheckPoints* point = nullptr;
    GameObject* person = nullptr;  // the customer, and where pizzas fly
    Animator* animator = nullptr;
    std::vector<GameObject*> itemBoxes;
    GameObject* particle = nullptr;
    GameObject* arrow = nullptr;
    GameObject* emoji = nullptr;
};

// A state machine with just the parameters an animator of the run is driven with.
inline AnimatorController parameters(const std::string& name, std::vector<std::string> bools,
                                     std::vector<std::string> triggers) {
    // One state and no transitions: the controller is there so that the named flags and triggers
    // exist to be set and read.
    AnimatorController controller;
    controller.name = name;
    for (auto& b : bools) controller.addBool(b);
    for (auto& t : triggers) controller.addTrigger(t);
    controller.addState("Idle");
    return controller;
}

class DeliveryWorld : public ::testing::Test, public GameWorldFixture {
protected:
    // Added while the members are initialised. The engine comes from a base class and is already
    // complete, and physics is in place before the constructor body builds the first object.
    PhysicsWorld& physics = engine.addService<PhysicsWorld>(engine.log());

    // Set by the constructor. The pointers after it stay null until makeRider runs, and a second
    // makeRider call redirects them to the new objects.
    ReferenceManager* registry = nullptr;
    GameObject* rider = nullptr;
    PlayerController* riderController = nullptr;
    CheckPointHandler* handler = nullptr;
    GameObject* carrier = nullptr;
    Animator* carrierAnimator = nullptr;
    GameObject* throwPoint = nullptr;
    PlayerCashCollector* collector = nullptr;
    GameObject* dropOff = nullptr;        // the collector's target
    GameObject* dropOffParent = nullptr;  // pulses
    LevelScript* levelScript = nullptr;
    GameObject* winEffect = nullptr;
    Spawner* judge = nullptr;

    DeliveryWorld() {
        auto calls = laterCalls;
        // The registry has to exist before makeRider, which writes the rider and the level script
        // into it once they are built.
        engine.build([&] {
            registry = &engine.createObject("ReferenceManager").addComponent<ReferenceManager>();
        });
    }

    // Counts exact matches only, so the number is part of the text: "Vibrate 6" does not count
    // "Vibrate 10".
    int count(const std::string& call) const {
        int n = 0;
        for (const auto& c : *laterCalls) n += c == call ? 1 : 0;
        return n;
    }

    static GameObject& model(Engine& e, const std::string& name, Transform& parent, Shape shape,
                             Colour colour, bool active) {
        GameObject& o = e.createObject(name, &parent);
        o.visual() = {shape, {0.5f, 0.1f, 0.5f}, colour, name};
        // Sets the model's own flag, which is what stackLook() reads, independent of whether the
        // box around it is active.
        o.setActive(active);
        return o;
    }

    // A pizza box: the pizza model shown, the cash and special models hidden.
    static GameObject& buildBox(Engine& e) {
        GameObject& box = e.createObject("Box");
        box.visual() = {Shape::Box, {0.5f, 0.1f, 0.5f}, {0.9f, 0.8f, 0.6f, 1}, "box"};
        auto& parcel = box.addComponent<ParcelScript>();
        // The starting flags, pizza on and cash off, make a fresh box read as P. Paying for it has
        // to flip both, or stackLook() reports a question mark.
        parcel.parcelPrefab =
            model(e, "Pizza", box.transform(), Shape::Box, {0.9f, 0.6f, 0.3f, 1}, true);
        parcel.cashPrefab =
            model(e, "Cash", box.transform(), Shape::Box, {0.2f, 0.8f, 0.2f, 1}, false);
        parcel.specialBox =
            model(e, "Special", box.transform(), Shape::Box, {0.6f, 0.2f, 0.8f, 1}, false);
        return box;
    }

    static GameObject& buildPizza(Engine& e) {
        GameObject& pizza = e.createObject("ThrownPizza");
        pizza.visual() = {Shape::Box, {0.4f, 0.05f, 0.4f}, {0.9f, 0.6f, 0.3f, 1}, "pizza"};
        // This component makes the object count as a thrown pizza: the tests search the scene by
        // its type.
        pizza.addComponent<ParcelProjectile>();
        return pizza;
    }

    static GameObject& buildCashBundle(Engine& e) {
        GameObject& bundle = e.createObject("CashBundle");
        // The height of 0.3 matches the distance at which bundles are stacked on the carrier.
        bundle.visual() = {Shape::Box, {0.5f, 0.3f, 0.3f}, {0.2f, 0.8f, 0.2f, 1}, "cash"};
        return bundle;
    }

    static GameObject& buildBurst(Engine& e) {
        // The tests look the burst up by this name, so renaming it here would make them miss it.
        GameObject& burst = e.createObject("CashBurst");
        burst.visual() = {Shape::Sphere, {1, 1, 1}, {1, 0.9f, 0.2f, 1}, "burst"};
        return burst;
    }

    // The rider of level `levelIndex`; `tune` may change the handler's settings before it wakes.
    void makeRider(int levelIndex, const std::function<void(CheckPointHandler&)>& tune = {}) {
        // Stored before the build, because the handler uses the level index to decide how many
        // boxes to stack when it wakes.
        profile->SetCurrentLevel(levelIndex);
        // Everything is wired inside one build step, so the handler wakes with its prefabs,
        // carrier and box table already in place.
        engine.build([&] {
            rider = &engine.createObject("Player");
            rider->setTag("Player");
            rider->visual() = {Shape::Capsule, {0.6f, 1.8f, 0.6f}, {0.2f, 0.3f, 0.9f, 1}, "rider"};
            riderController = &rider->addComponent<PlayerController>();
            handler = &rider->addComponent<CheckPointHandler>();
            riderController->checkPointHandler = handler;
            riderController->mySoundHandler = audio.riderSound;
            carrier = &engine.createObject("cycleInstantiatePoint", &rider->transform());
            // With the rider at the origin, the lowest box sits at height 1 and box n at 1 + 0.1
            // n.
            carrier->transform().setLocalPosition({0, 1, -0.5f});
            carrierAnimator = &carrier->addComponent<Animator>();
            carrierAnimator->setController(parameters("Carrier", {"Idle", "Trigger"}, {}));
            throwPoint = &engine.createObject("projectileInstantiatePoint", &rider->transform());
            // Height 1 is also the height of most customers in the tests, so a pizza thrown from
            // the origin flies level and its distance can be read from z alone.
            throwPoint->transform().setLocalPosition({0, 1, 0});

            dropOffParent = &engine.createObject("CashCounter");
            // Far from the carrier, so that a pile found at the drop-off has clearly been moved
            // there.
            dropOffParent->transform().setPosition({0, 0, 50});
            dropOff = &engine.createObject("targetPosition", &dropOffParent->transform());
            dropOff->visual() = {Shape::Box, {1, 1, 1}, {1, 0.8f, 0, 1}, "drop-off"};
            collector =
                &engine.createObject("PlayerCashCollector").addComponent<PlayerCashCollector>();
            collector->targetPosition = dropOff;

            // The prefabs are plain functions that create a new object in the engine they are
            // given, so the handler can make as many copies as it needs.
            handler->boxPrefab = buildBox;
            handler->cycleInstantiatePoint = carrier;
            handler->cycleInstantiatePointAnimator = carrierAnimator;
            handler->projectile = buildPizza;
            handler->projectileInstantiatePoint = throwPoint;
            handler->cashCollector = collector;
            // Boxes per level index, 0 to 9; index 3 is the level without boxes. The expected
            // stacks in the tests rely on these numbers.
            handler->amountofBoxes = {3, 5, 8, 0, 8, 5, 13, 8, 12, 6};
            handler->cashStackPrefab = buildCashBundle;
            handler->cashBomb = buildBurst;
            // Runs after the defaults, so a test can override any of them, and still inside the
            // build. The check is needed because calling an empty std::function throws.
            if (tune) tune(*handler);

            GameObject& level = engine.createObject("Level");
            levelScript = &level.addComponent<LevelScript>();
            winEffect = &engine.createObject("winEffect");
            levelScript->winEffect = winEffect;
            judge = &engine.createObject("Spawner").addComponent<Spawner>();
        });
        // Filled in after the build step, so the components built above cannot count on finding
        // these entries while they are being created.
        registry->playerController = riderController;
        registry->currentLevelScript = levelScript;
    }

    // A delivery checkpoint at `position` whose customer stands at `customerAt`.
    Customer makeCustomer(const std::string& name, Vec3 position, Vec3 customerAt, int pizzas = 1,
                          int itemBoxes = -1, ParcelType type = ParcelType::SimplePizzaBox,
                          const std::string& tag = "PaperPoint") {
        Customer c;
        engine.build([&] {
            c.zone = &engine.createObject(name);
            c.zone->setTag(tag);
            c.zone->transform().setPosition(position);
            c.zone->visual() = {Shape::Box, {4, 2, 1}, {1, 1, 0, 0.3f}, name};
            c.collider = &c.zone->addComponent<BoxCollider>();
            // A trigger reports the overlap and does not block, so the rider can pass through the
            // zone.
            c.collider->isTrigger = true;
            c.point = &c.zone->addComponent<CheckPoints>();
            // The number of pizzas the customer takes, which is also the number of stack boxes
            // paid for. It is set apart from the item boxes so that tests can make the two
            // disagree.
            c.point->noOfItemBox = pizzas;
            c.point->parcelType = type;
            c.person = &engine.createObject(name + "Customer");
            c.person->transform().setPosition(customerAt);
            c.person->visual() = {
                Shape::Capsule, {0.6f, 1.8f, 0.6f}, {0.8f, 0.4f, 0.4f, 1}, "customer"};
            c.animator = &c.person->addComponent<Animator>();
            c.animator->setController(parameters("Customer", {}, {"Dance", "happy", "sad"}));
            c.point->nPcaAnimator = c.animator;
            // A negative count means one item box per pizza, while 0 really means none. For
            // example, 2 pizzas with itemBoxes 1 leave one pizza without a box to show.
            const int boxes = itemBoxes < 0 ? pizzas : itemBoxes;
            for (int i = 0; i < boxes; ++i) {
                GameObject& box = engine.createObject(str(name, "ItemBox", i));
                box.visual() = {Shape::Box, {0.5f, 0.1f, 0.5f}, {0.9f, 0.6f, 0.3f, 1}, "delivered"};
                c.itemBoxes.push_back(&box);
                c.point->itemBoxes.emplace_back(box);
            }
            c.particle = &engine.createObject(name + "Particles");
            // Particles and emoticons start hidden and the arrow starts shown, so a completed
            // delivery has to change all of them to pass the checks.
            c.particle->setActive(false);
            c.point->checkPointParticles.emplace_back(*c.particle);
            c.arrow = &engine.createObject(name + "Arrow");
            c.point->arrow = c.arrow;
            c.emoji = &engine.createObject(name + "Emoji");
            // The component is added before the object is switched off, so the emoticon is ready
            // to be shown later.
            c.emoji->addComponent<EmojiHandler>();
            c.emoji->setActive(false);
            c.point->emoji = c.emoji;
            GameObject& sad = engine.createObject(name + "Bademoji");
            sad.addComponent<EmojiHandler>();
            sad.setActive(false);
            c.point->Bademoji = sad;
        });
        return c;
    }

    // A zone without a customer (finish, cash pickup, balloon, or anything else).
    Collider& makeZone(const std::string& name, const std::string& tag, Vec3 position = {}) {
        // The zone is created inside the lambda, so its collider is carried out through this
        // pointer. The build has run by the time it is dereferenced.
        Collider* made = nullptr;
        engine.build([&] {
            GameObject& zone = engine.createObject(name);
            zone.setTag(tag);
            zone.transform().setPosition(position);
            zone.visual() = {Shape::Box, {4, 2, 1}, {0, 1, 1, 0.3f}, name};
            auto& box = zone.addComponent<BoxCollider>();
            box.isTrigger = true;
            made = &box;
        });
        return *made;
    }

    // Sends the message directly to the rider, without physics: no collider on the rider, no
    // movement and no frame is needed, and the handler reacts before the call returns.
    void enter(Collider& zone) { rider->sendTriggerEnter(zone); }
    void enter(const Customer& c) { enter(*c.collider); }

    // Which stack boxes show cash, bottom first ("CCP": two paid, one pizza).
    std::string stackLook() const {
        // A box counts as cash or pizza only if exactly one of the two models is on. Both on or
        // both off gives a question mark, so a half-finished conversion fails the comparison.
        std::string look;
        for (const auto& box : handler->boxStack) {
            const bool cash = box->cashPrefab->activeSelf();
            const bool pizza = box->parcelPrefab->activeSelf();
            look += cash && !pizza ? 'C' : (!cash && pizza ? 'P' : '?');
        }
        return look;
    }
};

}  // namespace bc::test
