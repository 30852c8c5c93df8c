#include "scenes/level_pickups.h"

#include <algorithm>
#include <string>

#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"

namespace bc::scenes {

namespace {

constexpr Colour kBalloonColours[] = {{0.95f, 0.25f, 0.3f, 1},
                                      {0.25f, 0.55f, 0.95f, 1},
                                      {0.98f, 0.8f, 0.2f, 1},
                                      {0.6f, 0.3f, 0.9f, 1}};
constexpr float kBalloonSize = 1.1f;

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
        localPiece(frame.engine(), zone.object.transform(), name + "Cash",
                   Visual{Shape::Box, {0.9f, 0.45f, 0.6f}, level_colours::kCash, "cash"},
                   {0, 0.225f - kZoneHeight / 2, 0});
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
        const Colour colour = kBalloonColours[i % std::size(kBalloonColours)];
        localPiece(frame.engine(), zone.object.transform(), name + "Balloon",
                   Visual{Shape::Sphere, Vec3::one() * kBalloonSize, colour, "balloon"},
                   {0, b.height - top / 2, 0});
    }
}

}  // namespace bc::scenes
