#include "scenes/level_pickups.h"

#include <algorithm>
#include <string>

#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"
#include "scenes/models/balloon_model.h"
#include "scenes/models/delivery_models.h"
#include "scenes/models/palette.h"

namespace bc::scenes {

namespace {

constexpr float kBalloonSize = 1.1f;
constexpr float kBalloonString = 1.0f;
constexpr Vec3 kBundleSize{0.9f, 0.45f, 0.6f};

// The zone across the road at a pickup's spot: the rider does not steer, so the spot lies on
// the road and the zone reaches across it.
Vec3 pickupZoneSize(float height) {
    return {2 * content::kZoneHalfWidth, height, kZoneDepth * 2};
}

}  // namespace

void buildCashPickups(const LevelFrame& frame) {
    const auto& pickups = frame.layout().cashBombs;
    for (size_t i = 0; i < pickups.size(); ++i) {
        const auto& p = pickups[i];
        const std::string name = "CashBomb" + std::to_string(i + 1);
        Zone zone = triggerZone(
            frame.engine(), frame.root(), name, "CashBomb", frame.beside(p.place.at, p.place.side),
            frame.alongRoute(p.place.at), pickupZoneSize(kZoneHeight), level_colours::kCashZone);
        GameObject& cash = localPiece(frame.engine(), zone.object.transform(), name + "Cash",
                                      Visual{Shape::None, Vec3::zero(), {}, "cash"},
                                      {0, kBundleSize.y / 2 - kZoneHeight / 2, 0});
        frame.dressAs(cash, models::cashBundleModel, name + "Cash", kBundleSize);
    }
}

void buildBalloons(const LevelFrame& frame) {
    const auto& balloons = frame.layout().balloons;
    for (size_t i = 0; i < balloons.size(); ++i) {
        const auto& b = balloons[i];
        const std::string name = "Baloons" + std::to_string(i + 1);
        // At least as high as the rider, so a balloon low over the road is still reached.
        const float top = std::max(b.height + kBalloonSize / 2, kZoneHeight);
        Zone zone = triggerZone(
            frame.engine(), frame.root(), name, "Baloons", frame.beside(b.place.at, b.place.side),
            frame.alongRoute(b.place.at), pickupZoneSize(top), level_colours::kCashZone);
        const Colour colour = palette::pick(palette::kBalloons, i);
        GameObject& balloon = localPiece(frame.engine(), zone.object.transform(), name + "Balloon",
                                         Visual{Shape::Sphere,
                                                {kBalloonSize, kBalloonSize * 1.15f, kBalloonSize},
                                                colour,
                                                "balloon"},
                                         {0, b.height - top / 2, 0});
        // The string never reaches below the road.
        const float string = std::min(kBalloonString, std::max(0.0f, b.height - kBalloonSize / 2));
        frame.dressAs(balloon, models::balloonModel, name + "Balloon", kBalloonSize, string,
                      colour);
    }
}

}  // namespace bc::scenes
