#include "scenes/level_finish.h"

#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"

namespace bc::scenes {

namespace {

constexpr float kArchHeight = 4.5f;
constexpr float kPostWidth = 0.4f;

}  // namespace

Ref<GameObject> buildFinish(const LevelFrame& frame) {
    Engine& engine = frame.engine();
    const float at = frame.layout().winTriggerAt;
    const Quat along = frame.alongRoute(at);
    routeZone(frame, "WinTrigger", "WinTrigger", at, level_colours::kFinishZone);

    GameObject& arch = worldPoint(engine, frame.root(), "FinishArch", frame.onRoute(at), along);
    const float half = kRoadWidth / 2 + kPostWidth;
    for (float side : {-half, half}) {
        localPiece(engine, arch.transform(), side < 0 ? "FinishPostLeft" : "FinishPostRight",
                   Visual{Shape::Box,
                          {kPostWidth, kArchHeight, kPostWidth},
                          level_colours::kFinish,
                          "finish post"},
                   {side, kArchHeight / 2, 0});
    }
    localPiece(
        engine, arch.transform(), "FinishBanner",
        Visual{Shape::Box, {2 * half + kPostWidth, 0.8f, 0.15f}, level_colours::kFinish, "FINISH"},
        {0, kArchHeight - 0.4f, 0});
    GameObject& effect = localPiece(
        engine, arch.transform(), "winEffect",
        Visual{Shape::Sphere, {2 * half, 1.2f, 1.2f}, {1, 0.95f, 0.4f, 0.45f}, "finish glow"},
        {0, kArchHeight + 0.6f, 0});
    return Ref<GameObject>(effect);
}

}  // namespace bc::scenes
