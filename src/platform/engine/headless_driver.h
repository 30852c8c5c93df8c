#pragma once
// Drives an engine without a window: the clock is advanced by hand, frame by frame.

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"

namespace bc {

class HeadlessDriver {
public:
    HeadlessDriver(Engine& engine, ManualClock& clock) : engine_(engine), clock_(clock) {}

    // fps 0 means the engine's target frame rate, or 60 when it has none.
    void frames(int count, int fps = 0);
    // Runs whole frames until at least `seconds` of real time have passed.
    void advance(double seconds, int fps = 0);
    // Runs frames until the condition holds or `timeout` seconds pass; true if it held.
    template <class Condition>
    bool runUntil(Condition condition, double timeout, int fps = 0) {
        const double step = frameSeconds(fps);
        for (double t = 0; t <= timeout; t += step) {
            if (condition()) return true;
            frames(1, fps);
        }
        return condition();
    }

    double frameSeconds(int fps) const;

private:
    Engine& engine_;
    ManualClock& clock_;
};

}  // namespace bc
