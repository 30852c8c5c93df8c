#pragma once
// The vibration motor as an engine service: the one effect the game uses, a constant buzz of an
// amplitude and a frequency (both 0 to 1) for a number of seconds. A front end implements it on
// the device; RecordingHaptics keeps what was asked for. Arguments are checked here, once, so
// no implementation ever sees a value the device library would reject.

#include "platform/engine/engine_system.h"

namespace bc {

class Engine;

struct HapticEffect {
    float amplitude = 0;
    float frequency = 0;
    float duration = 0;  // seconds
    double time = 0;     // real time it was asked for (vibration ignores the time scale)
};

class Haptics : public EngineSystem {
public:
    explicit Haptics(Engine& engine) : engine_(engine) {}

    // Refused with a log line, and nothing played, for an amplitude or frequency outside 0..1
    // or a duration that is not above 0 seconds.
    bool playConstant(float amplitude, float frequency, float durationSeconds);

protected:
    Engine& engine() const { return engine_; }
    virtual void onConstant(const HapticEffect& effect) = 0;

private:
    Engine& engine_;
};

}  // namespace bc
