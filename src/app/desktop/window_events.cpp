/*
 * Drains SDL's event queue and passes each event on: pointer and key events to the input object,
 * visibility changes and quitting to the engine. Positions are converted to window pixels here,
 * while the input object holds the fit it needs to interpret them, so the fit has to be current
 * before a pointer event is forwarded. Losing sight of the window cancels held input as well as
 * pausing.
 */
#include "app/desktop/window_events.h"

#include "platform/engine/engine.h"

namespace bc::desktop {

namespace {

void windowEvent(const SDL_WindowEvent& e, FrontEndInput& input, Engine& engine) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Held pointers are dropped before the pause, so a press begun before hiding does not
            // carry on after the window returns.
            input.cancelAll();
            // Hiding and minimising can both be reported for one action, so the state is checked
            // first and the engine is told just once.
            if (!engine.application().isPaused()) engine.setApplicationPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (engine.application().isPaused()) engine.setApplicationPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A button or finger lifted while another window has the focus never reaches us.
            input.cancelAll();
            break;
        default:
            break;
    }
}

}  // namespace

void pumpWindowEvents(DesktopWindow& window, FrontEndInput& input, Engine& engine) {
    // Set before the first event, so a click already waiting in the queue is read with the
    // window's present layout.
    input.setFit(window.fit());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine.application().quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                input.cancelAll();
                if (!engine.application().isPaused()) engine.setApplicationPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (engine.application().isPaused()) engine.setApplicationPaused(false);
                break;
            case SDL_WINDOWEVENT:
                windowEvent(e.window, input, engine);
                // A window event may be a resize. Refreshing the fit at once means pointer events
                // later in the same queue use the new layout instead of waiting for the next pump.
                input.setFit(window.fit());
                break;
            case SDL_KEYDOWN:
                // Escape (and Android's back key, which SDL reports as AC Back) is the game's
                // back key; a held key's repeats are not presses.
                if (!e.key.repeat &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    input.backKey();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.mouseDown(window.toPixels(
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.mouseUp(window.toPixels(
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                break;
            case SDL_MOUSEMOTION:
                // Moves are forwarded whether or not a button is down, so the input object has to
                // tell a drag from a hover.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.mouseMove(window.toPixels(
                        {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                break;
            case SDL_FINGERDOWN:
                // SDL gives touch positions as fractions of the window, from 0 to 1, where the
                // mouse has window coordinates, hence the separate conversion. The finger id keeps
                // simultaneous touches apart.
                input.fingerDown(e.tfinger.fingerId,
                                 window.touchToPixels(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                input.fingerUp(e.tfinger.fingerId, window.touchToPixels(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                input.fingerMove(e.tfinger.fingerId,
                                 window.touchToPixels(e.tfinger.x, e.tfinger.y));
                break;
            default:
                break;
        }
    }
}

}  // namespace bc::desktop
