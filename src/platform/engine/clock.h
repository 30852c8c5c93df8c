#pragma once
// The source of real time. The engine never reads the system clock itself: tests and the
// headless runner hand it a ManualClock, front ends a SteadyClock.

#include <chrono>

namespace bc {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;  // seconds
};

class ManualClock final : public Clock {
public:
    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

class SteadyClock final : public Clock {
public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace bc
