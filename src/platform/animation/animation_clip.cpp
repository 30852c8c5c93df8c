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
    double passes = -1;  // none known
    return loopRemainder(seconds, period, passes);
}

double loopRemainder(double seconds, float period, double& passes) {
    const double y = period;
    // The period has a float's 24-bit mantissa, so n * y is exact in a double while n stays
    // below 2^28; and with n * y <= seconds < (n + 1) y the difference is exact too (Sterbenz).
    // A difference in [0, y) cannot come from rounding one outside it, so whichever whole n
    // gives one has given exactly fmod's remainder.
    if (passes >= 0 && passes < 0x1p27 && std::floor(passes) == passes) {
        const double first = passes + 0.0;  // no pass of -0: it would turn -0 s into +0
        for (double n = first; n <= first + 1; ++n) {
            const double r = seconds - n * y;
            if (r >= 0 && r < y) {
                passes = n;
                return r;
            }
        }
    }
    if (!(seconds >= 0) || !(y > 0) || !std::isfinite(seconds) || !std::isfinite(y)) {
        return std::fmod(seconds, y);
    }
    if (seconds < y) {
        passes = 0;
        return seconds;
    }
    double n = std::floor(seconds / y);
    if (!(n < 0x1p28)) return std::fmod(seconds, y);
    double r = seconds - n * y;
    while (r < 0) r = seconds - (--n) * y;
    while (r >= y) r = seconds - (++n) * y;
    passes = n;
    return r;
}

float AnimationClip::clipTime(double stateSeconds) const {
    double passes = -1;
    return clipTime(stateSeconds, passes);
}

float AnimationClip::clipTime(double stateSeconds, double& passes) const {
    if (duration <= 0 || stateSeconds <= 0) return 0;
    if (!loop) return stateSeconds >= duration ? duration : static_cast<float>(stateSeconds);
    return static_cast<float>(loopRemainder(stateSeconds, duration, passes));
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
