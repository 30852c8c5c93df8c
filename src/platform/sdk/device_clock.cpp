/*
 * Adds the start value, elapsed unscaled seconds and moved offset.
 */
#include "platform/sdk/device_clock.h"

#include "platform/engine/time.h"

namespace bc {

double DeviceClock::now() const {
    return start_ + time_.unscaledTimeExact() + offset_;
}

}  // namespace bc
