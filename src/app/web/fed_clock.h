#pragma once
// Real time as the page hands it over each animation frame. The engine reads its clock once a
// tick, so the clock only has to remember the last time it was given; a time that runs
// backwards or is not a number (a page restored from the back-forward cache, a broken timer) is
// ignored, so game time never runs backwards.

#include <cmath>

#include "platform/engine/clock.h"

namespace bc::web {

class FedClock final : public Clock {
public:
    double now() const override { return now_; }

    // Seconds since the clock's own start: the first time given reads as 0.
    void feed(double seconds) {
        if (!std::isfinite(seconds)) return;
        if (!started_) {
            started_ = true;
            origin_ = seconds;
        }
        const double since = seconds - origin_;
        if (since > now_) now_ = since;
    }

private:
    bool started_ = false;
    double origin_ = 0;
    double now_ = 0;
};

}  // namespace bc::web
