/*
 * Places the finish at the layout's win distance: the trigger zone and the arch stand at the same
 * point of the route, and the sparkle is a child of the arch, so it follows the arch's place and
 * heading.
 */
#include "scenes/level_finish.h"

#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"
#include "scenes/models/finish_arch_model.h"

namespace bc::scenes {

Ref<GameObject> buildFinish(const LevelFrame& frame) {
    Engine& engine = frame.engine();
    const float at = frame.layout().winTriggerAt;
    const Quat along = frame.alongRoute(at);
    routeZone(frame, "WinTrigger", "WinTrigger", at, level_colours::kFinishZone);

    GameObject& arch = worldPoint(engine, frame.root(), "FinishArch", frame.onRoute(at), along);
    // Adds one post width for each side of the road; the sparkle gets the same span as the arch.
    const float span = kRoadWidth + 2 * models::kArchPostWidth;
    frame.dressAs(arch, models::finishArchModel, std::string("Finish"), span);
    GameObject& effect = localPiece(engine, arch.transform(), "winEffect",
                                    Visual{Shape::None, Vec3::zero(), {}, "finish sparkle"},
                                    {0, models::kArchHeight + 0.6f, 0});
    frame.dressAs(effect, models::finishSparkleModel, std::string("winEffect"), span);
    return Ref<GameObject>(effect);
}

}  // namespace bc::scenes
