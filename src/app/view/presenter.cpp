#include "app/view/presenter.h"

#include "app/view/ad_overlay.h"

#include "platform/engine/engine.h"
#include "platform/ui/event_system.h"

namespace bc {

namespace {

// Shown where no camera draws anything (the splash screen, a scene switching).
constexpr Colour kNoCamera{0.06f, 0.06f, 0.08f, 1};

}  // namespace

void Presenter::present(const Engine& engine, const WindowFit& fit, WorldFrame& world,
                        DrawList& list) {
    list.clear();
    list.fit = fit;
    list.background = kNoCamera;
    drewWorld_ = frameBuilder_.build(engine, world, hiddenWorld);
    worldMeshes_ = world.meshes.size();
    if (drewWorld_) list.background = world.skyHorizon;
    presentUi(engine, list);
}

void Presenter::presentUi(const Engine& engine, DrawList& list) {
    if (const EventSystem* events = engine.service<EventSystem>()) {
        screen_ = describeScreen(*events);
    } else {
        screen_ = {};
    }
    ui_.draw(screen_, list, hiddenUi);
    // The ad networks draw over the game, as on a phone.
    AdOverlay::draw(engine, list);
}

}  // namespace bc
