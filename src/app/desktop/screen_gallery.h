#pragma once
// brindlecourt-desktop --gallery [DIR]: a picture of every screen of the game and of riding
// on three levels, drawn by the GPU renderer headless and written to DIR (docs/screenshots by
// default) under stable names, for the README. Each picture is reached as a player reaches it,
// on a fresh profile; see docs/presentation.md.

#include "app/desktop/desktop_options.h"

namespace bc::desktop {

int runScreenGallery(const DesktopOptions& options);

}  // namespace bc::desktop
