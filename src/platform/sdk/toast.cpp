/*
 * Keeps one toast as a text and an end time; a new one replaces it at once, without queueing.
 */
#include "platform/sdk/toast.h"

#include "platform/engine/time.h"
#include "platform/sdk/event_log.h"

namespace bc {

void ToastSandbox::show(std::string_view text, ToastDuration duration) {
    const bool isShort = duration == ToastDuration::Short;
    log_.record(kSdk, "show", {arg("text", text), arg("duration", isShort ? "short" : "long")});
    text_ = std::string(text);
    until_ = time_.unscaledTimeExact() + (isShort ? kShortSeconds : kLongSeconds);
}

std::string ToastSandbox::visibleText() const {
    // A short toast shown at 10.0 is gone at exactly 12.0.
    return time_.unscaledTimeExact() < until_ ? text_ : std::string();
}

}  // namespace bc
