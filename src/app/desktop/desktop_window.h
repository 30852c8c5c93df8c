#pragma once
// The desktop window: an SDL window with an OpenGL ES 3.0 context (a depth buffer, 4x
// multisampling where offered) showing the logical portrait screen scaled to fit, drawn by the
// GPU renderer with the game's font. Knows where the logical screen lies in its pixels and how
// window points (the mouse) relate to those pixels on high-density displays.

#include <SDL.h>

#include <string>

#include "app/gl/gl_renderer.h"
#include "app/view/draw_list.h"
#include "app/view/glyph_atlas.h"
#include "app/view/world_frame.h"

namespace bc::desktop {

class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Needs SDL's video initialised. False with `why` when no window, GL ES 3 context or font
    // can be had.
    bool open(const std::string& title, int width, int height, std::string& why);

    SDL_Window* window() const { return window_; }
    gl::Renderer& renderer() { return renderer_; }
    // What the GPU and its driver call themselves.
    std::string rendererName() const;
    int samples() const { return samples_; }

    // Where the logical screen sits in the drawable's pixels now.
    WindowFit fit() const;
    // Drawable pixels for a point in window coordinates (mouse positions).
    Vec2 toPixels(Vec2 windowPoint) const;
    // Drawable pixels for a touch position given as shares of the window.
    Vec2 touchToPixels(float x, float y) const;
    // The logical screen's rectangle in drawable pixels (top-left origin).
    SDL_Rect screenRect() const;

    // The frame's world, for the presenter to fill before draw().
    WorldFrame& world() { return world_; }
    void draw(const DrawList& list) { renderer_.draw(world_, list); }
    void present() { SDL_GL_SwapWindow(window_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GlyphAtlas atlas_;
    gl::Renderer renderer_;
    WorldFrame world_;
    int samples_ = 0;
};

// A window size that shows the whole portrait screen on the current display: 390 x 844 when it
// fits, else scaled down to the display's usable height.
void defaultWindowSize(int& width, int& height);

}  // namespace bc::desktop
