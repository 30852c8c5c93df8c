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
#include "scenes/scenery_clearance.h"

namespace bc::scenes {

namespace {

constexpr float kGroundMargin = 60.0f;
constexpr Vec3 kHouseSize{6, 5, 6};
constexpr Vec3 kTreeSize{2.6f, 4.0f, 2.6f};
constexpr Colour kHouseColours[] = {{0.85f, 0.55f, 0.45f, 1},
                                    {0.9f, 0.85f, 0.7f, 1},
                                    {0.6f, 0.7f, 0.85f, 1},
                                    {0.75f, 0.6f, 0.8f, 1},
                                    {0.95f, 0.75f, 0.4f, 1}};
constexpr Colour kTree{0.2f, 0.55f, 0.25f, 1};

// The moving props stand beyond the houses, one of each kind a level.
constexpr float kMovingPropSide = 30.0f;
constexpr Vec3 kPondSize{10, 0, 10};
constexpr Colour kWater{0.25f, 0.5f, 0.8f, 1};
constexpr Colour kBoat{0.6f, 0.35f, 0.2f, 1};
constexpr Colour kWindmill{0.92f, 0.9f, 0.85f, 1};
constexpr Colour kSails{0.55f, 0.3f, 0.25f, 1};
constexpr Colour kHelicopter{0.85f, 0.2f, 0.2f, 1};
constexpr Colour kRotor{0.15f, 0.15f, 0.15f, 1};
constexpr Colour kBird{0.2f, 0.2f, 0.25f, 1};
constexpr float kHelicopterHeight = 24.0f;

// A pond whose water scrolls, with a boat bobbing and rocking on it.
void pond(Engine& engine, Transform& town, Vec3 spot) {
    GameObject& water =
        worldPiece(engine, town, "Pond", Visual{Shape::Plane, kPondSize, kWater, "pond"},
                   spot + Vec3{0, 0.02f, 0});
    MeshRenderer& renderer = water.addComponent<MeshRenderer>();
    renderer.material.name = "Water";
    renderer.material.colour = kWater;
    renderer.material.mainTexture = "water";
    water.addComponent<WaterOffSet>().rend = renderer;
    GameObject& boat =
        worldPiece(engine, town, "Boat", Visual{Shape::Box, {1.4f, 0.6f, 3}, kBoat, "boat"},
                   spot + Vec3{0, 0.3f, 0});
    Jhoom& bob = boat.addComponent<Jhoom>();
    bob.waveSpeed = 1.3f;
    bob.moveDis = 0.15f;
}

// A windmill whose sails turn, and a bird circling it.
void windmill(Engine& engine, Transform& town, Vec3 spot, Quat facing) {
    GameObject& tower = worldPiece(engine, town, "Windmill",
                                   Visual{Shape::Cylinder, {2, 9, 2}, kWindmill, "windmill"},
                                   spot + Vec3{0, 4.5f, 0}, facing);
    GameObject& sails =
        localPiece(engine, tower.transform(), "WindmillSails",
                   Visual{Shape::Box, {8, 0.7f, 0.2f}, kSails, "sails"}, {0, 3.5f, 1.2f});
    RotateObject& turn = sails.addComponent<RotateObject>();
    turn.axes = Vec3::forward();
    turn.speed = 45;
    GameObject& bird =
        worldPiece(engine, town, "Bird", Visual{Shape::Sphere, {0.5f, 0.3f, 0.8f}, kBird, "bird"},
                   spot + Vec3{6, 11, 0});
    PlayerMove& circle = bird.addComponent<PlayerMove>();
    circle.GetPlayer = PlayerEnum::RotatePlayer;
    circle.Rotate_Speed = 30;
    circle.target = tower;
}

// A helicopter hovering over the town with both rotors turning.
void helicopter(Engine& engine, Transform& town, Vec3 spot, Quat facing) {
    GameObject& body =
        worldPiece(engine, town, "Helicopter",
                   Visual{Shape::Capsule, {1.6f, 1.6f, 4}, kHelicopter, "helicopter"},
                   spot + Vec3{0, kHelicopterHeight, 0}, facing);
    GameObject& main =
        localPiece(engine, body.transform(), "MainRotor",
                   Visual{Shape::Box, {9, 0.08f, 0.4f}, kRotor, "rotor"}, {0, 1.0f, 0});
    main.addComponent<HeliRotorController>().Rotationyaxis = 720;
    GameObject& tail =
        localPiece(engine, body.transform(), "TailRotor",
                   Visual{Shape::Box, {0.08f, 1.6f, 0.25f}, kRotor, "rotor"}, {0.3f, 0.4f, -2.4f});
    tail.addComponent<HeliRotorController>().Rotationxaxis = 1080;
}

// One pond, one windmill and one helicopter beyond the houses, each at the first spot along the
// road that keeps clear of everything else.
void movingProps(const LevelFrame& frame, Transform& town, const Clearances& clearances) {
    const content::PathGeometry& route = frame.route();
    Engine& engine = frame.engine();
    int next = 0;
    for (float at = route.length() / 4; at < route.length() && next < 3; at += kSceneryStep) {
        for (float sign : {1.0f, -1.0f}) {
            if (next >= 3) break;
            Vec3 spot = frame.beside(at, sign * kMovingPropSide);
            spot.y = 0;
            if (!clearances.clear(route, spot)) continue;
            const Quat facing = frame.facing(spot, frame.onRoute(at), at);
            if (next == 0) pond(engine, town, spot);
            if (next == 1) windmill(engine, town, spot, facing);
            if (next == 2) helicopter(engine, town, spot, facing);
            ++next;
        }
    }
}

}  // namespace

Ref<MeshRenderer> buildGround(Engine& engine, const std::vector<content::LevelLayout>& levels) {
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
    const Vec3 size{high.x - low.x, 0, high.z - low.z};
    // Named after the scene registry's field that holds it.
    GameObject& ground = engine.createObject("planeColor");
    ground.visual() = {Shape::Plane, size, {0.5f, 0.7f, 0.4f, 1}, "ground"};
    ground.transform().setPosition({(low.x + high.x) / 2, 0, (low.z + high.z) / 2});
    MeshRenderer& renderer = ground.addComponent<MeshRenderer>();
    renderer.material.name = "Ground";
    renderer.material.colour = ground.visual().colour;
    return Ref<MeshRenderer>(renderer);
}

void buildScenery(const LevelFrame& frame) {
    const Clearances clearances = clearancesOf(frame);
    const content::PathGeometry& route = frame.route();
    Engine& engine = frame.engine();
    GameObject& town = worldPoint(engine, frame.root(), "Scenery", Vec3::zero());
    int placed = 0;
    for (float at = kSceneryStep / 2; at < route.length(); at += kSceneryStep) {
        for (float sign : {-1.0f, 1.0f}) {
            const bool house = (placed % 3) != 2;
            const float side = sign * (house ? kHouseSide : kTreeSide);
            Vec3 spot = frame.beside(at, side);
            spot.y = 0;
            if (!clearances.clear(route, spot)) continue;
            const Vec3 size = house ? kHouseSize : kTreeSize;
            const Colour colour =
                house ? kHouseColours[static_cast<size_t>(placed) % std::size(kHouseColours)]
                      : kTree;
            worldPiece(engine, town.transform(), str(house ? "House" : "Tree", placed + 1),
                       Visual{house ? Shape::Box : Shape::Cylinder, size, colour,
                              house ? "house" : "tree"},
                       spot + Vec3{0, size.y / 2, 0}, frame.facing(spot, frame.onRoute(at), at));
            ++placed;
        }
    }
    movingProps(frame, town.transform(), clearances);
}

}  // namespace bc::scenes
