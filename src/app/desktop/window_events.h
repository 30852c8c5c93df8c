#pragma once
// What the window system reports, turned into what the game understands: pointer events
// through the letterbox mapping, the app going to the background and back, a request to quit.

#include "app/desktop/desktop_window.h"
#include "app/view/front_end_input.h"

namespace bc {
class Engine;
}

namespace bc::desktop {

// Handles every pending window event. The mouse events SDL makes up from touches are left out:
// the touch itself is reported as a finger.
void pumpWindowEvents(DesktopWindow& window, FrontEndInput& input, Engine& engine);

}  // namespace bc::desktop
