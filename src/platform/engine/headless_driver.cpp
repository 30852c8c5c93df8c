#include "platform/engine/headless_driver.h"

#include <cmath>
#include <limits>

namespace bc {

double HeadlessDriver::frameSeconds(int fps) const {
    if (fps <= 0) fps = engine_.application().targetFrameRate();
    if (fps <= 0) fps = 60;
    return 1.0 / fps;
}

void HeadlessDriver::frames(int count, int fps) {
    const double step = frameSeconds(fps);
    for (int i = 0; i < count; ++i) {
        clock_.advance(step);
        engine_.tick();
    }
}

void HeadlessDriver::advance(double seconds, int fps) {
    const double step = frameSeconds(fps);
    // Casting a count beyond int's range is undefined; such a wait is refused as none at all
    // rather than run for years.
    const double count = std::ceil(seconds / step - 1e-9);
    if (!(count > 0)) return;
    if (count > static_cast<double>(std::numeric_limits<int>::max())) return;
    frames(static_cast<int>(count), fps);
}

}  // namespace bc
