#pragma once
// The device's local wall clock, for rules that count hours rather than frames (an app-open
// ad expires four hours after it loaded). It runs with the engine's real time from a start
// value; `moveHours` turns it forward without running any frame, as a phone left overnight.

#include <functional>

#include "platform/engine/engine_system.h"

namespace bc {

class Time;

class DeviceClock : public EngineSystem {
public:
    // `startSeconds`: local time at start-up, seconds since the epoch.
    DeviceClock(const Time& time, double startSeconds) : time_(time), start_(startSeconds) {}

    double now() const;
    void moveHours(double hours) {
        if (moveTap) moveTap(hours);
        offset_ += hours * 3600.0;
    }
    std::function<void(double hours)> moveTap;

    // The start value headless runs use: 2026-01-01 10:00:00.
    static constexpr double kDefaultStart = 1767261600.0;

private:
    const Time& time_;
    double start_;
    double offset_ = 0;
};

}  // namespace bc
