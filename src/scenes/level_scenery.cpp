/*
 * Builds the ground plane under all the levels and, for a single level, the houses, trees, lamp
 * posts and moving props along its road. buildScenery makes an empty parent at the origin and
 * hands placeScenery to the frame as a callback; placeScenery works out the clearances once and
 * shares them with lampPosts and movingProps. Each of the three walks the route by distance, takes
 * a point to one side, drops it to ground height and skips it when a clearance test fails. Their
 * counters advance only when a piece is placed, so names, kinds and sides follow the placed pieces
 * and not the steps walked.
 */
#include "scenes/level_scenery.h"

#include <algorithm>
#include <string>

#include "platform/world/mesh_renderer.h"
#include "run/heli_rotor_controller.h"
#include "run/jhoom.h"
#include "run/player_move.h"
#include "run/rotate_object.h"
#include "run/water_off_set.h"
#include "scenes/content/path_geometry.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"
#include "scenes/models/house_model.h"
#include "scenes/models/moving_prop_models.h"
#include "scenes/models/palette.h"
#include "scenes/models/street_furniture.h"
#include "scenes/models/tree_model.h"
#include "scenes/scenery_clearance.h"

namespace bc::scenes {

namespace {

// Added on every side of the route points, so the grass reaches well past the houses at 18 and the
// moving props at 30 from the road.
constexpr float kGroundMargin = 60.0f;
constexpr Vec3 kHouseSize{6, 5, 6};
constexpr Vec3 kTreeSize{2.6f, 4.0f, 2.6f};
// Lamp posts stand at the road's edge every other scenery step; a fence runs in front of
// every other house, between it and the road.
constexpr float kLampSide = 5.0f;
constexpr float kFenceLength = 5.0f;
// Measured along the house's own z axis, which faces the road: a house 6 deep has its front at 3,
// so the fence stands 1.5 before it.
constexpr float kFenceAhead = 4.5f;  // from the house's middle towards the road

// The moving props stand beyond the houses, one of each kind a level.
constexpr float kMovingPropSide = 30.0f;
constexpr Vec3 kPondSize{10, 0, 10};
constexpr Colour kWater = palette::kWater;
constexpr float kHelicopterHeight = 24.0f;
constexpr float kWindmillHeight = 9.0f;
constexpr float kSailSpan = 8.0f;
constexpr float kHelicopterLength = 4.0f;

// A pond whose water scrolls, with a boat bobbing and rocking on it.
void pond(Engine& engine, Transform& town, Vec3 spot) {
    // The water is lifted 0.02 because the ground plane lies at height 0 too, and two planes at
    // the same height would flicker through each other.
    GameObject& water =
        worldPiece(engine, town, "Pond", Visual{Shape::Plane, kPondSize, kWater, "pond"},
                   spot + Vec3{0, 0.02f, 0});
    // The renderer is added and given its material first, because WaterOffSet holds a reference to
    // it and scrolls the water through it.
    MeshRenderer& renderer = water.addComponent<MeshRenderer>();
    renderer.material.name = "Water";
    renderer.material.colour = kWater;
    renderer.material.mainTexture = "water";
    water.addComponent<WaterOffSet>().rend = renderer;
    models::pondBankModel(engine, water.transform(), "Pond", kPondSize);
    // The boat hangs below the town and not below the water, so its bobbing is independent of the
    // pond's object.
    GameObject& boat =
        worldPiece(engine, town, "Boat", Visual{Shape::None, Vec3::zero(), {}, "boat"},
                   spot + Vec3{0, 0.3f, 0});
    models::boatModel(engine, boat.transform(), "Boat");
    Jhoom& bob = boat.addComponent<Jhoom>();
    bob.waveSpeed = 1.3f;
    bob.moveDis = 0.15f;
}

// A windmill whose sails turn, and a bird circling it.
void windmill(Engine& engine, Transform& town, Vec3 spot, Quat facing) {
    // A cylinder is placed by its middle, so it is raised by half its height: 9 / 2 = 4.5 puts its
    // foot on the ground.
    GameObject& tower =
        worldPiece(engine, town, "Windmill",
                   Visual{Shape::Cylinder, {2, kWindmillHeight, 2}, palette::kWindmill, "windmill"},
                   spot + Vec3{0, kWindmillHeight / 2, 0}, facing);
    models::windmillTowerModel(engine, tower.transform(), "Windmill", kWindmillHeight);
    // Relative to the tower's middle, so the hub sits at 4.5 + 3.5 = 8 above the ground; 1.2
    // forward clears the tower, whose radius is 1.
    GameObject& sails = localPiece(engine, tower.transform(), "WindmillSails",
                                   Visual{Shape::None, Vec3::zero(), {}, "sails"}, {0, 3.5f, 1.2f});
    models::windmillSailsModel(engine, sails.transform(), "WindmillSails", kSailSpan);
    RotateObject& turn = sails.addComponent<RotateObject>();
    // The sails turn about their own z axis, which points out of the tower's front, so they spin
    // in the plane facing the road.
    turn.axes = Vec3::forward();
    turn.speed = 45;
    GameObject& bird = worldPiece(engine, town, "Bird",
                                  Visual{Shape::Sphere, {0.5f, 0.3f, 0.8f}, palette::kBird, "bird"},
                                  spot + Vec3{6, 11, 0});
    models::birdModel(engine, bird.transform(), "Bird");
    PlayerMove& circle = bird.addComponent<PlayerMove>();
    // This mode makes the bird circle its target, so the tower has to exist before the bird is set
    // up. It starts 6 to the side of the tower and 11 above the ground.
    circle.GetPlayer = PlayerEnum::RotatePlayer;
    circle.Rotate_Speed = 30;
    circle.target = tower;
}

// A helicopter hovering over the town with both rotors turning.
void helicopter(Engine& engine, Transform& town, Vec3 spot, Quat facing) {
    GameObject& body = worldPiece(
        engine, town, "Helicopter",
        Visual{Shape::Capsule, {1.6f, 1.6f, kHelicopterLength}, palette::kHelicopter, "helicopter"},
        spot + Vec3{0, kHelicopterHeight, 0}, facing);
    models::helicopterModel(engine, body.transform(), "Helicopter", kHelicopterLength);
    GameObject& main =
        localPiece(engine, body.transform(), "MainRotor",
                   Visual{Shape::Box, {9, 0.08f, 0.4f}, palette::kRotor, "rotor"}, {0, 1.0f, 0});
    // Each rotor turns about the axis its box is thinnest along: y for the flat main rotor, x for
    // the upright tail rotor.
    main.addComponent<HeliRotorController>().Rotationyaxis = 720;
    GameObject& tail = localPiece(
        engine, body.transform(), "TailRotor",
        Visual{Shape::Box, {0.08f, 1.6f, 0.25f}, palette::kRotor, "rotor"}, {0.3f, 0.4f, -2.8f});
    tail.addComponent<HeliRotorController>().Rotationxaxis = 1080;
}

// Lamp posts along the road's edge, turned to hang their lamps over it; none where a traffic
// path, a prop or another stretch of a winding road comes close.
void lampPosts(const LevelFrame& frame, Transform& town, const Clearances& clearances) {
    const content::PathGeometry& route = frame.route();
    int n = 0;
    // Posts are tried at 16, 48, 80 and so on, while houses and trees are tried at 8, 24, 40, so a
    // post falls midway between two scenery steps.
    for (float at = kSceneryStep; at < route.length(); at += 2 * kSceneryStep) {
        // The side depends on the posts already placed, so a skipped spot does not break the
        // alternation: the next step tries the same side again.
        const float sign = (n % 2 == 0) ? 1.0f : -1.0f;
        Vec3 spot = frame.beside(at, sign * kLampSide);
        spot.y = 0;
        // The post stands 5 from its own stretch of road, so testing for 4.5 lets that stretch
        // pass and still rejects a spot that another stretch runs closer to.
        if (!clearances.clearOfTrafficAndProps(spot) || route.comesWithin(spot, kLampSide - 0.5f)) {
            continue;
        }
        const std::string name = str("LampPost", ++n);
        GameObject& post = worldPiece(frame.engine(), town, name,
                                      Visual{Shape::None, Vec3::zero(), {}, "lamp post"}, spot,
                                      frame.facing(spot, frame.onRoute(at), at));
        models::lampPostModel(frame.engine(), post.transform(), name);
    }
}

// One pond, one windmill and one helicopter beyond the houses, each at the first spot along the
// road that keeps clear of everything else.
void movingProps(const LevelFrame& frame, Transform& town, const Clearances& clearances) {
    const content::PathGeometry& route = frame.route();
    Engine& engine = frame.engine();
    // Counts the props placed and also picks the next kind: 0 is the pond, 1 the windmill, 2 the
    // helicopter. If the route ends before three spots are found, the remaining kinds are left
    // out.
    int next = 0;
    for (float at = route.length() / 4; at < route.length() && next < 3; at += kSceneryStep) {
        for (float sign : {1.0f, -1.0f}) {
            // The outer condition is tested only between steps, so this stops the second side once
            // the third prop has been placed on the first.
            if (next >= 3) break;
            Vec3 spot = frame.beside(at, sign * kMovingPropSide);
            spot.y = 0;
            if (!clearances.clear(route, spot)) continue;
            const Quat facing = frame.facing(spot, frame.onRoute(at), at);
            if (next == 0) pond(engine, town, spot);
            if (next == 1) windmill(engine, town, spot, facing);
            if (next == 2) helicopter(engine, town, spot, facing);
            // Raised after all three tests, so one spot never gets two props.
            ++next;
        }
    }
}

}  // namespace

Ref<MeshRenderer> buildGround(Engine& engine, const std::vector<content::LevelLayout>& levels) {
    // The plane starts as a 120 by 120 square around the origin and only grows, so there is ground
    // even with no levels or with empty routes.
    Vec3 low{-kGroundMargin, 0, -kGroundMargin}, high{kGroundMargin, 0, kGroundMargin};
    auto cover = [&](Vec3 p) {
        low.x = std::min(low.x, p.x - kGroundMargin);
        low.z = std::min(low.z, p.z - kGroundMargin);
        high.x = std::max(high.x, p.x + kGroundMargin);
        high.z = std::max(high.z, p.z + kGroundMargin);
    };
    for (const auto& level : levels) {
        for (const Vec3& p : level.route) cover(p);
    }
    // For one route from (0, 0, 0) to (0, 0, 500), x runs from -60 to 60 and z from -60 to 560,
    // giving a plane of 120 by 620 centred on z = 250.
    const Vec3 size{high.x - low.x, 0, high.z - low.z};
    // Named after the scene registry's field that holds it.
    GameObject& ground = engine.createObject("planeColor");
    ground.visual() = {Shape::Plane, size, palette::kGrass, "ground"};
    ground.transform().setPosition({(low.x + high.x) / 2, 0, (low.z + high.z) / 2});
    MeshRenderer& renderer = ground.addComponent<MeshRenderer>();
    renderer.material.name = "Ground";
    // Copied from the visual so that the material and the drawn plane start with the same colour;
    // the material is what the returned reference gives access to.
    renderer.material.colour = ground.visual().colour;
    return Ref<MeshRenderer>(renderer);
}

namespace {

// Houses and trees both sides of the road where there is room, lamp posts along it, and the
// moving props beyond.
void placeScenery(const LevelFrame& frame, Transform& town) {
    const Clearances clearances = clearancesOf(frame);
    const content::PathGeometry& route = frame.route();
    Engine& engine = frame.engine();
    int placed = 0;
    int houses = 0;
    for (float at = kSceneryStep / 2; at < route.length(); at += kSceneryStep) {
        for (float sign : {-1.0f, 1.0f}) {
            // Two houses, then a tree. The kind is chosen before the spot is tested because it
            // decides the distance from the road, 18 or 13; a rejected spot leaves the same kind
            // for the next try.
            const bool house = (placed % 3) != 2;
            const float side = sign * (house ? kHouseSide : kTreeSide);
            Vec3 spot = frame.beside(at, side);
            spot.y = 0;
            if (!clearances.clear(route, spot)) continue;
            // Houses and trees share one numbering, so the names run House1, House2, Tree3,
            // House4.
            const std::string name = str(house ? "House" : "Tree", placed + 1);
            const Quat facing = frame.facing(spot, frame.onRoute(at), at);
            GameObject& piece = worldPiece(
                engine, town, name, Visual{Shape::None, Vec3::zero(), {}, house ? "house" : "tree"},
                spot, facing);
            const auto variety = static_cast<size_t>(placed);
            if (house) {
                models::houseModel(engine, piece.transform(), name, kHouseSize, variety);
                // The first, third and fifth house get a fence, and so on. It is a child of the
                // house, so it turns with it and stays on the road side.
                if (houses++ % 2 == 0) {
                    GameObject& fence = localPiece(engine, piece.transform(), name + "Fence",
                                                   Visual{Shape::None, Vec3::zero(), {}, "fence"},
                                                   {0, 0, kFenceAhead});
                    models::fenceModel(engine, fence.transform(), name + "Fence", kFenceLength);
                }
            } else {
                models::treeModel(engine, piece.transform(), name, kTreeSize, variety);
            }
            ++placed;
        }
    }
    lampPosts(frame, town, clearances);
    movingProps(frame, town, clearances);
}

}  // namespace

// The parent sits at the origin, so the world spots that placeScenery computes are also positions
// in its own space.
void buildScenery(const LevelFrame& frame) {
    GameObject& town = worldPoint(frame.engine(), frame.root(), "Scenery", Vec3::zero());
    frame.dressInFrame(town, placeScenery);
}

}  // namespace bc::scenes
