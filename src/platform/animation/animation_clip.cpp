#include "platform/animation/animation_clip.h"

#include <cmath>

#include "platform/engine/log.h"

namespace bc {

AnimationClip& AnimationClip::addEvent(float time, std::string function) {
    AnimationEvent event;
    event.time = time;
    event.function = std::move(function);
    events.push_back(std::move(event));
    return *this;
}

AnimationClip& AnimationClip::addEvent(float time, AnimationEventAction action) {
    AnimationEvent event;
    event.time = time;
    event.action = std::move(action);
    events.push_back(std::move(event));
    return *this;
}

AnimationClip& AnimationClip::addValue(std::string valueName, AnimationCurve curve) {
    values.push_back({std::move(valueName), std::move(curve)});
    return *this;
}

double loopRemainder(double seconds, float period) {
    const double y = period;
    if (!(seconds >= 0) || !(y > 0) || !std::isfinite(seconds) || !std::isfinite(y)) {
        return std::fmod(seconds, y);
    }
    if (seconds < y) return seconds;
    // The period has a float's 24-bit mantissa, so n * y is exact in a double while n stays
    // below 2^29; and with n * y <= seconds < 2 n y the difference is exact too (Sterbenz).
    // So once n is the whole number of periods, the remainder is exactly fmod's.
    double n = std::floor(seconds / y);
    if (!(n < 0x1p28)) return std::fmod(seconds, y);
    double r = seconds - n * y;
    while (r < 0) r = seconds - (--n) * y;
    while (r >= y) r = seconds - (++n) * y;
    return r;
}

float AnimationClip::clipTime(double stateSeconds) const {
    if (duration <= 0 || stateSeconds <= 0) return 0;
    if (!loop) return stateSeconds >= duration ? duration : static_cast<float>(stateSeconds);
    return static_cast<float>(loopRemainder(stateSeconds, duration));
}

std::string AnimationClip::validate() const {
    const std::string label = str("clip '", name, "'");
    if (!std::isfinite(duration) || duration < 0) {
        return str(label, ": the duration must be a number of seconds, not ", duration);
    }
    for (const auto& event : events) {
        if (!std::isfinite(event.time) || event.time < 0 || event.time > duration) {
            return str(label, ": an event at ", event.time, " s lies outside the clip (0 to ",
                       duration, " s)");
        }
        if (event.function.empty() && !event.action) {
            return str(label, ": the event at ", event.time, " s names no operation");
        }
    }
    for (const auto& value : values) {
        if (value.name.empty()) return str(label, ": a value curve has no name");
        if (value.curve.empty()) return str(label, ": value '", value.name, "' has no keys");
    }
    // A curve given without keys would read as zero: a scale of zero hides the object.
    if ((localPosition && localPosition->empty()) ||
        (localEulerAngles && localEulerAngles->empty()) || (localScale && localScale->empty())) {
        return str(label, ": a placement curve is given without keys");
    }
    for (const auto& motion : parts) {
        if (motion.part.empty()) return str(label, ": a part motion names no part");
        if ((motion.localPosition && motion.localPosition->empty()) ||
            (motion.localEulerAngles && motion.localEulerAngles->empty()) ||
            (motion.localScale && motion.localScale->empty())) {
            return str(label, ": part '", motion.part, "' has a curve without keys");
        }
    }
    return {};
}

}  // namespace bc
