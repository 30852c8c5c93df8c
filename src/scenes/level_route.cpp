#include "scenes/level_route.h"

#include <algorithm>
#include <cmath>

#include "platform/paths/spline_path.h"
#include "run/path_controller.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"

namespace bc::scenes {

namespace {

constexpr float kRoadThickness = 0.04f;
// Road raised above the ground (a hill) stands on an embankment down to the ground.
constexpr float kLowestEmbankment = 0.3f;
constexpr Colour kEmbankment{0.55f, 0.5f, 0.4f, 1};

// One straight piece between two points of the curve, laid on the slope between them.
void roadPiece(const LevelFrame& frame, Transform& road, int index, Vec3 from, Vec3 to) {
    const Vec3 span = to - from;
    const float length = span.length();
    if (length < 1e-3f) return;
    const Vec3 middle = (from + to) * 0.5f + Vec3{0, kRoadThickness / 2, 0};
    worldPiece(
        frame.engine(), road, str("RoadPiece", index),
        Visual{Shape::Box, {kRoadWidth, kRoadThickness, length}, level_colours::kRoad, "road"},
        middle, Quat::lookRotation(span / length));
    if (middle.y < kLowestEmbankment) return;
    Vec3 flat = span;
    flat.y = 0;
    if (flat.sqrLength() < 1e-6f) return;
    worldPiece(
        frame.engine(), road, str("Embankment", index),
        Visual{Shape::Box, {kRoadWidth + 2, middle.y, flat.length()}, kEmbankment, "embankment"},
        {middle.x, middle.y / 2, middle.z}, Quat::lookRotation(flat.normalized()));
}

}  // namespace

RouteObjects buildRoute(const LevelFrame& frame) {
    Engine& engine = frame.engine();
    RouteObjects objects;

    // Named after the level script's field that holds it. The points are the content's world
    // points; the level root sits at the origin, so they are also the path's own points.
    GameObject& path = worldPoint(engine, frame.root(), "playerComputerScript", Vec3::zero());
    path.visual().label = "route";
    SplinePath& spline = path.addComponent<SplinePath>();
    spline.setPoints(frame.layout().route);
    path.addComponent<PathController>();
    objects.route = spline;

    objects.start = worldPoint(engine, frame.root(), "playerStartPosition", frame.onRoute(0),
                               frame.alongRoute(0));

    GameObject& road = worldPoint(engine, frame.root(), "Road", Vec3::zero());
    const float length = frame.route().length();
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kRoadPieceLength)));
    const float step = length / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        roadPiece(frame, road.transform(), i, frame.onRoute(step * static_cast<float>(i)),
                  frame.onRoute(step * static_cast<float>(i + 1)));
    }
    return objects;
}

}  // namespace bc::scenes
