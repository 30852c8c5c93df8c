#pragma once
// How long a desktop frame takes while riding the largest level (the longest route): the
// engine's tick, building the draw list and drawing it, each reported as mean, median, 95th
// percentile and worst over the frames ridden. Runs in the same scripted window as the
// self-test, so the figure includes the software renderer when that is what SDL uses.

#include "app/desktop/desktop_options.h"

namespace bc::desktop {

int runFrameBench(const DesktopOptions& options);

}  // namespace bc::desktop
