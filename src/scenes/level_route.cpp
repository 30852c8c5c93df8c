#include "scenes/level_route.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/paths/spline_path.h"
#include "run/path_controller.h"
#include "scenes/curve_memo.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"
#include "scenes/models/palette.h"
#include "scenes/models/road_ribbon.h"

namespace bc::scenes {

namespace {

// One part of the ribbon as an object showing its own triangles.
GameObject& ribbonPart(Engine& engine, Transform& parent, const std::string& name,
                       const std::string& label, Colour colour,
                       std::shared_ptr<const MeshGeometry> mesh) {
    GameObject& part = engine.createObject(name, &parent);
    part.visual() = {Shape::Mesh, Vec3::one(), colour, label, std::move(mesh)};
    return part;
}

// A section of the road: the asphalt is the section's object, its kerbs, their red blocks, the
// centre line and any embankment hang below it in the same space.
void roadSection(Engine& engine, Transform& road, int index, models::RibbonSection section) {
    GameObject& asphalt = ribbonPart(engine, road, str("RoadPiece", index), "road",
                                     palette::kAsphalt, std::move(section.road));
    asphalt.transform().setPosition(section.origin);
    Transform& t = asphalt.transform();
    ribbonPart(engine, t, str("RoadPiece", index, "Kerbs"), "kerb", palette::kKerb,
               std::move(section.kerbs));
    ribbonPart(engine, t, str("RoadPiece", index, "KerbBlocks"), "kerb", palette::kKerbStripe,
               std::move(section.kerbBlocks));
    ribbonPart(engine, t, str("RoadPiece", index, "Markings"), "lane marking", palette::kLaneMark,
               std::move(section.markings));
    if (section.embankment) {
        ribbonPart(engine, t, str("Embankment", index), "embankment", palette::kEmbankment,
                   std::move(section.embankment));
    }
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
    frame.dress(road, [route = frame.route()](Engine& e, Transform& at) {
        auto lay = [&] { return models::roadRibbon(route, kRoadWidth / 2); };
        RoadRibbonMemo* memo = e.service<RoadRibbonMemo>();
        std::vector<models::RibbonSection> sections =
            memo ? memo->find(route.table(), nullptr, kRoadWidth / 2, lay) : lay();
        for (size_t i = 0; i < sections.size(); ++i) {
            roadSection(e, at, static_cast<int>(i), std::move(sections[i]));
        }
    });
    return objects;
}

}  // namespace bc::scenes
