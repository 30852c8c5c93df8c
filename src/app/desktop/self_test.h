#pragma once
// The desktop front end checking itself, headless: it plays the first level on a fresh profile
// in a real SDL window (offscreen unless another video driver is chosen), reads the pixels back
// and checks that the menu, the hold-to-ride area, the level label and the bike are really
// drawn where they must be, that a held finger moves the rider, and saves screenshots of the
// menu, the ride and the results panels. Each check prints one line; any failure exits 1.

#include "app/desktop/desktop_options.h"

namespace bc::desktop {

int runSelfTest(const DesktopOptions& options);

}  // namespace bc::desktop
