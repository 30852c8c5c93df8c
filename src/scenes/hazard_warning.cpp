/*
 * Works out where a mover's path comes close enough to the route for the two bodies to touch. With
 * no such place the mover is left untouched; otherwise it gets a hidden sign and a mark that holds
 * the meeting points in world space.
 */
#include "scenes/hazard_warning.h"

#include <cctype>

#include "run/hazard_warning_mark.h"
#include "scenes/content/route_approaches.h"
#include "scenes/curve_memo.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"

namespace bc::scenes {

namespace {

constexpr Colour kWarningColour{1.0f, 0.42f, 0.08f, 1};
// Round shapes read the same from every side: the sign stays an exclamation mark whichever
// way the mover faces the camera.
constexpr Vec3 kBarSize{0.34f, 1.0f, 0.34f};
constexpr float kDotSize = 0.38f;

// "Traffic3" gives "TrafficWarning3" (and "TrafficWarningBar3"), as the scene names count.
std::string signName(const std::string& mover, const std::string& part) {
    // Walks back over the trailing digits only; a name without them gets the words at its end. The
    // cast is needed because isdigit is undefined for negative char values.
    size_t digits = mover.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(mover[digits - 1]))) --digits;
    return mover.substr(0, digits) + "Warning" + part + mover.substr(digits);
}

}  // namespace

void addHazardWarning(const LevelFrame& frame, GameObject& mover, const content::PathGeometry& path,
                      const content::Footprint& body, Vec3 signAt) {
    // Half of each width, so the distance between centres at which the sides touch: widths of 1
    // and 2 would give 1.5.
    const float reach = content::kRiderFootprint.width / 2 + body.width / 2;
    auto search = [&] { return content::routeApproaches(frame.route(), path, reach); };
    RouteApproachMemo* memo = frame.engine().service<RouteApproachMemo>();
    std::vector<Vec3> meetings;
    for (const content::RouteApproach& a :
         memo ? memo->find(frame.route().table(), path.table(), reach, search) : search())
        meetings.push_back(frame.onRoute(a.routeAt));
    if (meetings.empty()) return;

    Engine& engine = frame.engine();
    GameObject& sign = localPiece(engine, mover.transform(), signName(mover.name(), ""),
                                  Visual{Shape::None, Vec3::zero(), {}, "warning"}, signAt);
    // The bar's middle is at 0.38 + 0.25 + 0.5 = 1.13, which leaves a gap of 0.25 above the dot.
    localPiece(engine, sign.transform(), signName(mover.name(), "Bar"),
               Visual{Shape::Capsule, kBarSize, kWarningColour, "warning mark"},
               {0, kDotSize + 0.25f + kBarSize.y / 2, 0});
    localPiece(
        engine, sign.transform(), signName(mover.name(), "Dot"),
        Visual{Shape::Sphere, {kDotSize, kDotSize, kDotSize}, kWarningColour, "warning mark"},
        {0, kDotSize / 2, 0});
    // The mark sits on the mover, not on the sign, which starts switched off.
    HazardWarningMark& mark = mover.addComponent<HazardWarningMark>();
    mark.mark = sign;
    mark.meetingPoints = std::move(meetings);
    mark.bodyHalfLength = body.length / 2;
    sign.setActive(false);
}

}  // namespace bc::scenes
