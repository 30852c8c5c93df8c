/*
 * Builds the roadside props that stay hidden until the rider reaches a zone. Each hurdle or patch
 * is created switched off, given a model for when the level is first shown, and paired with a zone
 * on the route whose component holds a reference to it. Numbers count from 1 and are shared by the
 * pair, so "Hurdle3" belongs to "HurdleEnabler3".
 */
#include "scenes/level_props.h"

#include <string>

#include "run/env_patch_handler.h"
#include "run/hurdle_enabler.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"
#include "scenes/models/street_furniture.h"

namespace bc::scenes {

namespace {

constexpr Vec3 kHurdleSize{2.5f, 2.2f, 1.0f};
constexpr Vec3 kPatchSize{3.0f, 1.2f, 3.0f};
// The rider's tag: the patch zone reacts to the rider itself. The rider carries a single
// collider, so every zone it passes is reported to it exactly once.
constexpr const char* kRiderTag = "Player";

// The origin is half the prop's height above the ground, so a prop of that size rests on it. It
// faces the route point at the same distance; with a side offset of 0 the two points coincide and
// it faces along the route instead.
GameObject& prop(const LevelFrame& frame, const std::string& name, float at, float side, Vec3 size,
                 const std::string& label) {
    const Vec3 spot = frame.beside(at, side, size.y / 2);
    GameObject& object =
        worldPiece(frame.engine(), frame.root(), name, Visual{Shape::None, Vec3::zero(), {}, label},
                   spot, frame.facing(spot, frame.onRoute(at, size.y / 2), at));
    object.setActive(false);
    return object;
}

}  // namespace

void buildHurdles(const LevelFrame& frame) {
    const auto& hurdles = frame.layout().hurdles;
    for (size_t i = 0; i < hurdles.size(); ++i) {
        const auto& h = hurdles[i];
        const std::string n = std::to_string(i + 1);
        GameObject& hurdle = prop(frame, "Hurdle" + n, h.place.at, h.place.side, kHurdleSize,
                                  h.label.empty() ? "hurdle" : h.label);
        frame.dressAs(hurdle, models::barrierModel, "Hurdle" + n, kHurdleSize);
        // The lead puts the zone's near face half a bike length beyond enablerAt, so the nose
        // touches it when the rider's middle is at enablerAt.
        Zone zone = routeZone(frame, "HurdleEnabler" + n, "Untagged", h.enablerAt + kSwitchZoneLead,
                              level_colours::kSwitchZone);
        zone.object.addComponent<HurdleEnabler>().gameObjectToEnable = hurdle;
    }
}

void buildPatches(const LevelFrame& frame) {
    const auto& patches = frame.layout().patches;
    for (size_t i = 0; i < patches.size(); ++i) {
        const auto& p = patches[i];
        const std::string n = std::to_string(i + 1);
        GameObject& patch = prop(frame, "EnvPatch" + n, p.place.at, p.place.side, kPatchSize,
                                 p.label.empty() ? "scenery" : p.label);
        frame.dressAs(patch, models::flowerBedModel, "EnvPatch" + n, kPatchSize);
        // No lead is added here: the zone is centred on the patch's own distance, so the nose
        // enters it while the rider's middle is still half a bike length plus 0.25 short of the
        // patch.
        Zone zone =
            routeZone(frame, "EnvPatchZone" + n, "Action", p.place.at, level_colours::kSwitchZone);
        EnvPatchHandler& handler = zone.object.addComponent<EnvPatchHandler>();
        handler.EnvPatch = patch;
        handler.Player_tag = kRiderTag;
    }
}

}  // namespace bc::scenes
