#pragma once
// One call per frame turns the live scene into a frame description: the world from the
// current camera as meshes, and the UI on top as a draw list. Front ends call it after the
// engine's tick and hand both to the GPU renderer; nothing here touches a window.

#include "app/view/draw_list.h"
#include "app/view/ui_view.h"
#include "app/view/world_frame.h"
#include "platform/ui/screen_description.h"

namespace bc {

class Engine;

class Presenter {
public:
    // Left out of the picture (both empty in play; the desktop self-test sets them).
    WorldFrameBuilder::Filter hiddenWorld;
    UiView::Filter hiddenUi;

    // Replaces both with this frame: the world as meshes in `world`, the list holding the UI
    // (its background is the sky at the horizon, or a dark screen without a camera).
    void present(const Engine& engine, const WindowFit& fit, WorldFrame& world, DrawList& list);

    // What the last frame's UI was made of.
    const ScreenDescription& screen() const { return screen_; }
    // Whether the last frame had a camera to draw the world from.
    bool drewWorld() const { return drewWorld_; }
    // Meshes in the last frame described for a GPU.
    size_t worldMeshes() const { return worldMeshes_; }

private:
    void presentUi(const Engine& engine, DrawList& list);

    WorldFrameBuilder frameBuilder_;
    UiView ui_;
    ScreenDescription screen_;
    bool drewWorld_ = false;
    size_t worldMeshes_ = 0;
};

}  // namespace bc
