#pragma once
// A small delivery-run world for the rider and traffic tests: the game-world fixture with
// physics, pointer input and the UI event system, the level flow manager with a fail panel and
// a level object with its sound, the scene registry with the speed tuning, the hold-to-ride
// area on a canvas, and a rider on a straight route along +Z with its animators, trail, wheels,
// wreck and load templates. The rider's sound player is the scene's own; `riderSounds` lists
// the clips it played.

#include <memory>
#include <string>
#include <vector>

#include "data/player_manager.h"
#include "data/reference_manager.h"
#include "level/game_play_manager.h"
#include "level/game_world_fixture.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/paths/spline_follower.h"
#include "platform/paths/spline_path.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/trail_emitter.h"
#include "run/bike_controller.h"
#include "run/death_prefab_handler.h"
#include "run/later_hooks.h"
#include "run/main_control_event_listner.h"
#include "run/parcel_script.h"
#include "run/player_controller.h"
#include "run/traffic_behaviour_controller.h"

namespace bc::test {

// One physics step per frame, so each frame is one step of the speed rules.
inline constexpr int kStepFps = 50;
inline constexpr float kStep = 0.02f;

inline AnimatorController riderBodyController() {
    AnimatorController c;
    c.name = "RiderBody";
    c.addBool("moving").addFloat("speed").addState("Ride");
    return c;
}

inline AnimatorController triggerController(const std::string& name, const std::string& parameter) {
    AnimatorController c;
    c.name = name;
    c.addBool(parameter).addState("Idle");
    return c;
}

inline AnimatorController hitController() {
    AnimatorController c;
    c.name = "Hit";
    c.addTrigger("hit").addState("Idle");
    return c;
}

inline GameObject& solid(GameObject& object, Shape shape, Vec3 size, Colour colour) {
    object.visual() = {shape, size, colour, object.name()};
    return object;
}

struct RiderWorldFixture : GameWorldFixture {
    PhysicsWorld& physics = engine.addService<PhysicsWorld>(engine.log());
    Input& input = engine.addService<Input>(engine.log());
    EventSystem& eventSystem = engine.addService<EventSystem>(input, engine.log());

    GamePlayManager* flow = nullptr;
    GameObject* failPanel = nullptr;
    GameObject* gameplayPanel = nullptr;
    AudioSource* levelSound = nullptr;
    ReferenceManager* registry = nullptr;
    PlayerManager* tuning = nullptr;
    SplinePath* route = nullptr;
    MainControlEventListner* area = nullptr;
    Text* cashLabel = nullptr;
    Text* levelLabel = nullptr;
    GameObject* rider = nullptr;
    PlayerController* player = nullptr;
    SplineFollower* follower = nullptr;
    Animator* body = nullptr;
    Animator* bike = nullptr;
    TrailEmitter* trail = nullptr;
    BikeController* wheels = nullptr;

    // The control area covers the whole 390 x 844 screen.
    static constexpr Vec2 kScreenMiddle{195, 422};

    RiderWorldFixture() {
        engine.build([&] {
            buildFlow();
            buildRegistry();
            buildRoute();
            buildControlArea();
            buildRider();
            registry->playerController = player;
            player->mySoundHandler = audio.riderSound;
            registry->_mainControlEventListner = area;
        });
        driver.frames(1, kStepFps);  // Start runs; physics steps begin from the next frame
    }

    void buildFlow() {
        GameObject& manager = engine.createObject("GamePlayManager");
        flow = &manager.addComponent<GamePlayManager>();
        failPanel = &engine.createObject("GameFailPanel");
        failPanel->setActive(false);
        gameplayPanel = &engine.createObject("GampePlayPanel");
        GameObject& level = engine.createObject("Level1");
        level.visual() = {Shape::Plane, {20, 1, 1000}, {0.4f, 0.7f, 0.3f}, "Level1"};
        levelSound = &level.addComponent<AudioSource>();
        flow->GameFailPanel = failPanel;
        flow->GampePlayPanel = gameplayPanel;
        flow->Levels = {Ref<GameObject>(level)};
    }

    void buildRegistry() {
        GameObject& go = engine.createObject("ReferenceManager");
        registry = &go.addComponent<ReferenceManager>();
        tuning = &go.addComponent<PlayerManager>();
        tuning->maxSpeed = 10;
        tuning->playerSpeedIncreaseTime = 1 / kStep;  // full speed under a held finger
        tuning->playerSpeedDecreaseTime = 0.5f / kStep;
        registry->playerManager = tuning;
    }

    void buildRoute() {
        GameObject& go = engine.createObject("Route");
        go.visual() = {Shape::None, Vec3::one(), {1, 1, 1, 1}, "Route"};
        route = &go.addComponent<SplinePath>();
        route->setPoints({{0, 0.5f, 0}, {0, 0.5f, 500}, {0, 0.5f, 1000}});
    }

    void buildControlArea() {
        GameObject& canvas = engine.createObject("GamePlayCanvas");
        canvas.addComponent<Canvas>();
        GameObject& go = engine.createObject("MainControl", &canvas.transform());
        go.addComponent<RectTransform>().stretch();
        area = &go.addComponent<MainControlEventListner>();
        GameObject& cash = engine.createObject("cashText", &canvas.transform());
        cashLabel = &cash.addComponent<Text>();
        GameObject& level = engine.createObject("levelText", &canvas.transform());
        levelLabel = &level.addComponent<Text>();
        area->cashText = cashLabel;
        area->levelText = levelLabel;
    }

    void buildRider() {
        rider = &solid(engine.createObject("Player"), Shape::Box, {1, 1, 2}, {0.9f, 0.2f, 0.1f});
        rider->setTag("Player");
        rider->addComponent<BoxCollider>().setSize({1, 1, 2});
        auto& riderBody = rider->addComponent<Rigidbody>();
        riderBody.isKinematic = true;
        follower = &rider->addComponent<SplineFollower>();
        trail = &rider->addComponent<TrailEmitter>();
        body = &rider->addComponent<Animator>();
        body->setController(riderBodyController());
        wheels = &rider->addComponent<BikeController>();
        wheels->frontTire = &solid(engine.createObject("FrontTire", &rider->transform()),
                                   Shape::Cylinder, {0.6f, 0.1f, 0.6f}, {0.1f, 0.1f, 0.1f});
        wheels->backTire = &solid(engine.createObject("BackTire", &rider->transform()),
                                  Shape::Cylinder, {0.6f, 0.1f, 0.6f}, {0.1f, 0.1f, 0.1f});
        GameObject& bikeModel = solid(engine.createObject("Bike", &rider->transform()), Shape::Box,
                                      {0.5f, 0.8f, 1.8f}, {0.2f, 0.2f, 0.8f});
        bike = &bikeModel.addComponent<Animator>();
        bike->setController(triggerController("Bike", "Trigger"));

        player = &rider->addComponent<PlayerController>();
        player->splineFollowAScript = follower;
        player->myPathScript = route;
        player->controller = wheels;
        player->trail = trail;
        player->playerAnimator = body;
        player->anim = bike;
        player->rb = &riderBody;
        player->dieStateToInstantiate = wreckTemplate();
        player->cashPrefab = loadTemplate();
    }

    // The wreck: a flattened bike with the point where the load lands above its back.
    static Template wreckTemplate() {
        return [](Engine& e) -> GameObject& {
            GameObject& wreck =
                solid(e.createObject("Wreck"), Shape::Box, {1, 0.4f, 2}, {0.3f, 0.3f, 0.3f});
            GameObject& point = e.createObject("CashPoint", &wreck.transform());
            point.transform().setLocalPosition({0, 1, -1});
            wreck.addComponent<DeathPrefabHandler>().pointToCopyCash = point;
            wreck.setActive(false);  // shown by the crash
            return wreck;
        };
    }

    // The load: two boxes on a carrier animator, each box with a loose lid.
    static Template loadTemplate() {
        return [](Engine& e) -> GameObject& {
            GameObject& load = e.createObject("Load");
            load.visual() = {Shape::None, Vec3::one(), {}, "Load"};
            load.addComponent<Animator>().setController(triggerController("Carrier", "Idle"));
            for (int i = 0; i < 2; ++i) {
                GameObject& box = solid(e.createObject(str("Box", i), &load.transform()),
                                        Shape::Box, {0.5f, 0.3f, 0.5f}, {0.8f, 0.6f, 0.3f});
                box.transform().setLocalPosition({0, 0.3f * static_cast<float>(i), 0});
                box.addComponent<Rigidbody>().isKinematic = true;
                GameObject& lid = solid(e.createObject(str("Lid", i), &box.transform()), Shape::Box,
                                        {0.5f, 0.05f, 0.5f}, {0.9f, 0.7f, 0.4f});
                auto& lidBody = lid.addComponent<Rigidbody>();
                lidBody.isKinematic = true;
                box.addComponent<ParcelScript>().rb = {Ref<Rigidbody>(lidBody)};
            }
            return load;
        };
    }

    // A car crossing the route at `z` on a lane of its own, driving itself at `speed`.
    GameObject& makeCar(const std::string& name, float z, float speed = 0) {
        GameObject* car = nullptr;
        engine.build([&] {
            GameObject& lane = engine.createObject(name + "Lane");
            auto& lanePath = lane.addComponent<SplinePath>();
            lanePath.setPoints({{-20, 0.5f, z}, {20, 0.5f, z}});
            car = &solid(engine.createObject(name), Shape::Box, {3, 1, 1.6f}, {0.1f, 0.7f, 0.2f});
            car->setTag("Traffic");
            car->addComponent<BoxCollider>().setSize({3, 1, 1.6f});
            car->addComponent<Rigidbody>().useGravity = false;
            auto& drive = car->addComponent<SplineFollower>();
            drive.isAiScript = true;
            drive.followSpeed = speed;
            drive.startDistance = 20;  // on the route
            drive.setPath(&lanePath);
            car->addComponent<TrafficBehaviourController>().trafficType = TrafficType::Car;
        });
        return *car;
    }

    // Runs whole frames of one physics step each.
    void steps(int count) { driver.frames(count, kStepFps); }

    void hold() { input.pushDown(kScreenMiddle); }
    void release() { input.pushUp(kScreenMiddle); }

    // The clips the rider's sound player played, in order ("fail").
    std::vector<std::string> riderSounds() const {
        const std::string prefix = "oneTimePLayer.";
        std::vector<std::string> clips;
        for (const auto& call : *laterCalls) {
            if (call.rfind(prefix, 0) == 0) clips.push_back(call.substr(prefix.size()));
        }
        return clips;
    }

    // A collision report from `other`, as the physics world would deliver it.
    static Collision collisionWith(GameObject& other) {
        Collision c;
        c.gameObject = other;
        c.collider = other.getComponent<Collider>();
        c.rigidbody = other.getComponent<Rigidbody>();
        return c;
    }

    // Wrecks spawned so far, shown or not.
    size_t wreckCount() const { return engine.findObjectsOfType<DeathPrefabHandler>(true).size(); }
};

}  // namespace bc::test
