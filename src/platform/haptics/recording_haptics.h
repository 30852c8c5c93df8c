#pragma once
// The haptics of tests and the headless runner: vibrates nothing and keeps every effect.

#include <vector>

#include "platform/haptics/haptics.h"

namespace bc {

class RecordingHaptics final : public Haptics {
public:
    explicit RecordingHaptics(Engine& engine) : Haptics(engine) {}

    const std::vector<HapticEffect>& effects() const { return effects_; }
    void clear() { effects_.clear(); }

protected:
    void onConstant(const HapticEffect& effect) override { effects_.push_back(effect); }

private:
    std::vector<HapticEffect> effects_;
};

}  // namespace bc
