#include "scenes/level_scenery.h"

#include <algorithm>
#include <string>

#include "platform/world/mesh_renderer.h"
#include "scenes/content/path_geometry.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"

namespace bc::scenes {

namespace {

constexpr float kGroundMargin = 60.0f;
constexpr Vec3 kHouseSize{6, 5, 6};
constexpr Vec3 kTreeSize{2.6f, 4.0f, 2.6f};
// Room kept between a piece of scenery's middle and the road (other stretches of a winding
// route included), a traffic path or a prop beside the road.
constexpr float kRoadRoom = 9.0f;
constexpr float kTrafficRoom = 6.0f;
constexpr float kPropRoom = 5.0f;

constexpr Colour kHouseColours[] = {{0.85f, 0.55f, 0.45f, 1},
                                    {0.9f, 0.85f, 0.7f, 1},
                                    {0.6f, 0.7f, 0.85f, 1},
                                    {0.75f, 0.6f, 0.8f, 1},
                                    {0.95f, 0.75f, 0.4f, 1}};
constexpr Colour kTree{0.2f, 0.55f, 0.25f, 1};

// Everything scenery must keep away from.
struct Clearances {
    std::vector<content::PathGeometry> paths;  // traffic paths and train tracks
    std::vector<Vec3> props;                   // customers, shop, hurdles, patches

    bool clear(const content::PathGeometry& route, Vec3 spot) const {
        if (route.nearest(spot).offset < kRoadRoom) return false;
        for (const auto& path : paths) {
            if (path.usable() && path.mayComeWithin(spot, kTrafficRoom) &&
                path.nearest(spot).offset < kTrafficRoom) {
                return false;
            }
        }
        for (const Vec3& prop : props) {
            if (content::groundDistance(prop, spot) < kPropRoom) return false;
        }
        return true;
    }
};

Clearances clearancesOf(const LevelFrame& frame) {
    const content::LevelLayout& level = frame.layout();
    Clearances c;
    for (const auto& mover : level.traffic) c.paths.emplace_back(mover.path, mover.closed);
    for (const auto& train : level.trains) c.paths.emplace_back(train.track);
    auto add = [&](const content::Placement& p) { c.props.push_back(frame.beside(p.at, p.side)); };
    for (const auto& x : level.checkpoints) add(x.place);
    if (level.parcelPickUp) add(level.parcelPickUp->place);
    for (const auto& x : level.parcelReceivers) add(x.place);
    for (const auto& x : level.hurdles) add(x.place);
    for (const auto& x : level.patches) add(x.place);
    return c;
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
}

}  // namespace bc::scenes
