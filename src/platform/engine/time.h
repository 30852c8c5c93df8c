#pragma once
// Game time and real time as the components see them.

#include <cstdint>

namespace bc {

class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;

    // Seconds of this frame, scaled by the time scale (the fixed step inside FixedUpdate).
    float deltaTime() const { return static_cast<float>(inFixedStep_ ? fixedDelta() : delta_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
    float fixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
    // Game time since start (stops while the time scale is 0).
    float time() const { return static_cast<float>(time_); }
    double timeExact() const { return time_; }
    // Real time since start, ignoring the time scale.
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeExact() const { return unscaledTime_; }
    float realtimeSinceStartup() const { return unscaledTime(); }
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // The longest real time one frame may account for; a longer stall is cut to this.
    float maximumDeltaTime() const { return maximumDelta_; }
    void setMaximumDeltaTime(float seconds) { maximumDelta_ = seconds > 0 ? seconds : 0.3333f; }

private:
    friend class Engine;
    double fixedDelta() const { return kFixedDeltaTime; }

    double delta_ = 0, unscaledDelta_ = 0;
    double time_ = 0, unscaledTime_ = 0;
    double fixedAccumulator_ = 0, fixedTime_ = 0;
    int64_t frameCount_ = 0;
    float timeScale_ = 1;
    float maximumDelta_ = 0.3333f;
    bool inFixedStep_ = false;
};

}  // namespace bc
