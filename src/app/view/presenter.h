#pragma once
// One call per frame turns the live scene into a draw list: the world from the current camera,
// then the UI on top. Front ends call it after the engine's tick and hand the list to their
// drawing; nothing here touches a window or knows a game object.

#include "app/view/draw_list.h"
#include "app/view/ui_view.h"
#include "app/view/world_frame.h"
#include "app/view/world_view.h"
#include "platform/ui/screen_description.h"

namespace bc {

class Engine;

class Presenter {
public:
    // Left out of the picture (both empty in play; the desktop self-test sets them).
    WorldView::Filter hiddenWorld;
    UiView::Filter hiddenUi;

    // Replaces the list's contents with this frame: the world as flat polygons, then the UI.
    void present(const Engine& engine, const WindowFit& fit, DrawList& list);
    // The same for a GPU backend: the world as meshes in `world`, the list holding only the UI
    // (its background is still the camera's clear colour).
    void present(const Engine& engine, const WindowFit& fit, WorldFrame& world, DrawList& list);

    // What the last frame's UI was made of.
    const ScreenDescription& screen() const { return screen_; }
    // Whether the last frame had a camera to draw the world from.
    bool drewWorld() const { return drewWorld_; }
    size_t worldPolygons() const { return world_.polygonCount(); }
    // Meshes in the last frame described for a GPU.
    size_t worldMeshes() const { return worldMeshes_; }

private:
    void presentUi(const Engine& engine, DrawList& list);

    WorldView world_;
    WorldFrameBuilder frameBuilder_;
    UiView ui_;
    ScreenDescription screen_;
    bool drewWorld_ = false;
    size_t worldMeshes_ = 0;
};

}  // namespace bc
