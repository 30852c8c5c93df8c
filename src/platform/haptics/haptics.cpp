/*
 * Turns a request for a constant buzz into a time-stamped HapticEffect for the implementing class,
 * or into a warning that names the first argument found out of range.
 */
#include "platform/haptics/haptics.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace bc {
namespace {

// Both ends are valid, so an amplitude of 0 passes; NaN and infinities do not.
bool unitRange(float v) {
    return std::isfinite(v) && v >= 0 && v <= 1;
}

}  // namespace

bool Haptics::playConstant(float amplitude, float frequency, float durationSeconds) {
    const char* fault = nullptr;
    if (!unitRange(amplitude)) {
        fault = "amplitude must be from 0 to 1";
    } else if (!unitRange(frequency)) {
        fault = "frequency must be from 0 to 1";
    } else if (!std::isfinite(durationSeconds) || durationSeconds <= 0) {
        fault = "duration must be above 0 seconds";
    }
    if (fault) {
        engine_.log().warn(str("haptic effect (amplitude ", amplitude, ", frequency ", frequency,
                               ", ", durationSeconds, " s) refused: ", fault));
        return false;
    }
    onConstant({amplitude, frequency, durationSeconds, engine_.time().unscaledTimeExact()});
    return true;
}

}  // namespace bc
