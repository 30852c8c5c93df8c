#pragma once
// A clock that passes another through and lets a recorder hear every reading. The engine reads
// its clock once when it is made and once at the start of every tick, so the readings are the
// frames, and the first one is where real time started.

#include <functional>

#include "platform/engine/clock.h"

namespace bc::replay {

class TappedClock final : public Clock {
public:
    explicit TappedClock(const Clock& inner) : inner_(inner) {}

    double now() const override {
        const double t = inner_.now();
        if (!read_) first_ = t;
        read_ = true;
        if (onRead) onRead(t);
        return t;
    }
    // The first reading (the engine's construction), 0 before any.
    double firstReading() const { return first_; }

    std::function<void(double seconds)> onRead;

private:
    const Clock& inner_;
    mutable bool read_ = false;
    mutable double first_ = 0;
};

// The clock of a replay: answers the readings it is given, the recorded ones.
class SetClock final : public Clock {
public:
    explicit SetClock(double start) : now_(start) {}
    double now() const override { return now_; }
    void set(double seconds) { now_ = seconds; }

private:
    double now_;
};

}  // namespace bc::replay
