#pragma once
// Playing in a window on real time: events in, one engine frame, the picture out, sound
// topped up, then a wait for the next frame at the frame rate the game asks for.

#include "app/desktop/desktop_options.h"

namespace bc::desktop {

int runPlay(const DesktopOptions& options);

}  // namespace bc::desktop
