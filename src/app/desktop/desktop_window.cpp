#include "app/desktop/desktop_window.h"

#include <algorithm>
#include <cmath>

namespace bc::desktop {

DesktopWindow::~DesktopWindow() {
    canvas_.reset();
    text_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool DesktopWindow::open(const std::string& title, int width, int height, std::string& why) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        why = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 120, 200);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        why = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    text_ = std::make_unique<TextCache>(renderer_, kFontPath);
    if (!text_->ready()) {
        why = text_->error();
        return false;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_, *text_);
    return true;
}

WindowFit DesktopWindow::fit() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return WindowFit::forWindow(w, h);
}

Vec2 DesktopWindow::toPixels(Vec2 p) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    if (ww <= 0 || wh <= 0) return p;
    return {p.x * static_cast<float>(pw) / static_cast<float>(ww),
            p.y * static_cast<float>(ph) / static_cast<float>(wh)};
}

Vec2 DesktopWindow::touchToPixels(float x, float y) const {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return {x * static_cast<float>(pw), y * static_cast<float>(ph)};
}

SDL_Rect DesktopWindow::screenRect() const {
    const WindowFit f = fit();
    const Vec2 a = f.toWindow({0, 0}), b = f.toWindow({kCanvasWidth, kCanvasHeight});
    SDL_Rect r{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)), 0, 0};
    r.w = static_cast<int>(std::lround(b.x)) - r.x;
    r.h = static_cast<int>(std::lround(b.y)) - r.y;
    return r;
}

void defaultWindowSize(int& width, int& height) {
    width = static_cast<int>(kCanvasWidth);
    height = static_cast<int>(kCanvasHeight);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    const int room = usable.h - 40;  // the title bar
    if (room >= height || room < 200) return;
    width = static_cast<int>(std::lround(kCanvasWidth * static_cast<float>(room) / kCanvasHeight));
    height = room;
}

}  // namespace bc::desktop
