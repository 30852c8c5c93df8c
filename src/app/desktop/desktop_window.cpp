/*
 * Opens the game's window with an OpenGL ES 3 context and converts between window units, drawable
 * pixels and the game's canvas. Opening goes in a fixed order: window, context, font atlas, then
 * the renderer that draws with that atlas. Conversions ask SDL for the current sizes on each call,
 * so they stay right after a resize or a move to a display of another density.
 */
#include "app/desktop/desktop_window.h"

#include <algorithm>
#include <cmath>

namespace bc::desktop {

namespace {

// SDL reads these when it creates the window and the context, so they must be set before both.
// That is why a second try needs a new window.
void askForContext(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

DesktopWindow::~DesktopWindow() {
    if (context_) {
        // The renderer stops while its context is current and still exists, because GL objects can
        // only be freed through a live context. This also covers an open that failed after the
        // context was made.
        SDL_GL_MakeCurrent(window_, context_);
        renderer_.stop();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
}

bool DesktopWindow::open(const std::string& title, int width, int height, std::string& why) {
    // Multisampled where the driver offers it, plain otherwise.
    for (int samples : {4, 0}) {
        askForContext(samples);
        window_ = SDL_CreateWindow(
            title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (context_) {
            samples_ = samples;
            break;
        }
        // The message is taken before the window is destroyed, since that call could replace SDL's
        // error. If the second try works, `why` still holds the first failure, so go by the return
        // value.
        why = std::string("cannot open an OpenGL ES 3 window: ") + SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!context_) return false;
    SDL_SetWindowMinimumSize(window_, 120, 200);
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(0);  // the play loop paces its frames itself
    // On failure here the window and context stay open until the destructor, so the object must
    // not be used for drawing.
    if (!atlas_.loadFile(kGameFontPath, why)) return false;
    return renderer_.start(atlas_, why);
}

std::string DesktopWindow::rendererName() const {
    // glGetString returns null when no context is current; the "?" below stands in for it.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(version ? version : "?") + ", " + (name ? name : "?");
}

WindowFit DesktopWindow::fit() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return WindowFit::forWindow(w, h);
}

// Mouse positions come in window units, which differ from pixels on dense displays: with a window
// 400 wide and 800 pixels across, x = 100 becomes 200. A window without size returns the point
// unchanged rather than dividing by zero.
Vec2 DesktopWindow::toPixels(Vec2 p) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    if (ww <= 0 || wh <= 0) return p;
    return {p.x * static_cast<float>(pw) / static_cast<float>(ww),
            p.y * static_cast<float>(ph) / static_cast<float>(wh)};
}

// SDL gives finger positions as fractions of the window, so 0.5 across 800 pixels is 400.
Vec2 DesktopWindow::touchToPixels(float x, float y) const {
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    return {x * static_cast<float>(pw), y * static_cast<float>(ph)};
}

SDL_Rect DesktopWindow::screenRect() const {
    const WindowFit f = fit();
    const Vec2 a = f.toWindow({0, 0}), b = f.toWindow({kCanvasWidth, kCanvasHeight});
    SDL_Rect r{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)), 0, 0};
    // The size is taken between rounded edges, so the far edge lands where it should: from 10.4 to
    // 20.6 gives 10 and 21, a width of 11, where rounding 10.2 would stop one pixel short.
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
    // The canvas size is kept when it fits, and also when under 200 is left, the minimum window
    // height. A usable height of 800 leaves 760, and the width shrinks in the same proportion.
    if (room >= height || room < 200) return;
    width = static_cast<int>(std::lround(kCanvasWidth * static_cast<float>(room) / kCanvasHeight));
    height = room;
}

}  // namespace bc::desktop
