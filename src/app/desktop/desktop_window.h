#pragma once
// The desktop window: an SDL window and renderer showing the logical portrait screen scaled to
// fit, with DejaVu Sans for text. Knows where the logical screen lies in its pixels and how
// window points (the mouse) relate to those pixels on high-density displays.

#include <SDL.h>

#include <memory>
#include <string>

#include "app/desktop/sdl_canvas.h"
#include "app/desktop/text_cache.h"
#include "app/view/draw_list.h"

namespace bc::desktop {

inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Needs SDL's video initialised. False with `why` when no window or font can be had.
    bool open(const std::string& title, int width, int height, std::string& why);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // Where the logical screen sits in the renderer's pixels now.
    WindowFit fit() const;
    // Renderer pixels for a point in window coordinates (mouse positions).
    Vec2 toPixels(Vec2 windowPoint) const;
    // Renderer pixels for a touch position given as shares of the window.
    Vec2 touchToPixels(float x, float y) const;
    // The logical screen's rectangle in renderer pixels.
    SDL_Rect screenRect() const;

    void draw(const DrawList& list) { canvas_->draw(list); }
    void present() { SDL_RenderPresent(renderer_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<SdlCanvas> canvas_;
};

// A window size that shows the whole portrait screen on the current display: 390 x 844 when it
// fits, else scaled down to the display's usable height.
void defaultWindowSize(int& width, int& height);

}  // namespace bc::desktop
