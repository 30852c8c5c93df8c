#pragma once
// The small building blocks every level builder places: drawn objects with their visual
// descriptor, bare placements, trigger zones across the route, and the state machines of the
// animators the run drives by parameter. Keeping the sizes here keeps zones, colliders and
// the content's own timing checks in agreement.

#include <string>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/visual.h"
#include "scenes/content/footprints.h"
#include "scenes/models/palette.h"

namespace bc {
class BoxCollider;
}

namespace bc::scenes {

class LevelFrame;

// The road the rider rides on; zones reach across it.
inline constexpr float kRoadWidth = 2 * content::kZoneHalfWidth + 2.0f;
// Zones on the route: kZoneHalfWidth each side of it, this deep along it and this high.
inline constexpr float kZoneDepth = 0.5f;
inline constexpr float kZoneHeight = 2.0f;

// A zone that switches something on (traffic, a train, a prop) sits this far beyond its named
// distance, so the bike's nose touches it just as the rider's middle reaches that distance:
// the content's traffic timings count from that moment.
inline constexpr float kSwitchZoneLead = content::kRiderFootprint.length / 2 + kZoneDepth / 2;

// A drawn object under `parent`, placed in the world.
GameObject& worldPiece(Engine& engine, Transform& parent, const std::string& name, Visual look,
                       Vec3 position, Quat rotation = Quat::identity());
// A drawn object placed in its parent's own space.
GameObject& localPiece(Engine& engine, Transform& parent, const std::string& name, Visual look,
                       Vec3 localPosition = Vec3::zero());
// A placement other objects are put at; it has no shape, only a label.
GameObject& worldPoint(Engine& engine, Transform& parent, const std::string& name, Vec3 position,
                       Quat rotation = Quat::identity());

struct Zone {
    GameObject& object;
    BoxCollider& collider;
};

// A trigger box of `size` resting on `position` (its bottom at that height), tagged `tag`.
Zone triggerZone(Engine& engine, Transform& parent, const std::string& name, const std::string& tag,
                 Vec3 position, Quat rotation, Vec3 size, Colour colour);
// A trigger zone across the route at distance `at`, facing along it.
Zone routeZone(const LevelFrame& frame, const std::string& name, const std::string& tag, float at,
               Colour colour);

// A state machine with just the given parameters and one waiting state, for animators that
// game code drives by parameter and that play nothing of their own.
AnimatorController parameterController(const std::string& name,
                                       const std::vector<std::string>& bools,
                                       const std::vector<std::string>& floats,
                                       const std::vector<std::string>& triggers);

// Colours of the level's pieces, so a front end's view reads the same in every level. They are
// the palette's; zones keep theirs for tools that outline them, but draw nothing.
namespace level_colours {
inline constexpr Colour kRoad = palette::kAsphalt;
inline constexpr Colour kRoadMark = palette::kLaneMark;
inline constexpr Colour kDeliveryZone{1.0f, 0.85f, 0.1f, 0.25f};
inline constexpr Colour kParcelZone{0.6f, 0.3f, 0.9f, 0.25f};
inline constexpr Colour kCashZone{0.2f, 0.85f, 0.3f, 0.25f};
inline constexpr Colour kFinishZone{1, 1, 1, 0.35f};
inline constexpr Colour kSwitchZone{0.3f, 0.8f, 1.0f, 0.12f};
inline constexpr Colour kPizzaBox = palette::kPizzaBox;
inline constexpr Colour kSpecialParcel = palette::kSpecialParcel;
inline constexpr Colour kCash = palette::kCash;
inline constexpr Colour kArrow = palette::kArrow;
inline constexpr Colour kHappy = palette::kHappy;
inline constexpr Colour kSad = palette::kSad;
inline constexpr Colour kParticles = palette::kParticles;
inline constexpr Colour kTrain = palette::kTrain;
inline constexpr Colour kTrack = palette::kSleepers;
inline constexpr Colour kProp = palette::kProp;
inline constexpr Colour kPatch = palette::kPatch;
inline constexpr Colour kFinish = palette::kFinish;
}  // namespace level_colours

}  // namespace bc::scenes
