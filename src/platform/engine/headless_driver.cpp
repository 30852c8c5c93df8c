#include "platform/engine/headless_driver.h"

#include <cmath>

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
    frames(static_cast<int>(std::ceil(seconds / step - 1e-9)), fps);
}

}  // namespace bc
