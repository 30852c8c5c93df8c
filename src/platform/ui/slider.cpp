/*
 * Holds a value inside a range and reports its changes. Code, pointer presses and drags, and range
 * changes all end in set(), the one place that clamps, compares, stores and notifies.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/ui/screen_rect.h"

namespace bc {

bool Slider::set(float value, bool notify) {
    if (std::isnan(value)) {
        log().warn(str("slider '", name(), "': value is not a number; kept ", value_));
        return false;
    }
    const float clamped = clamp(value, min_, max_);
    if (clamped == value_) return false;
    // Stored before the listeners run, so they read the new value, and a listener setting that
    // same value again stops at the check above.
    value_ = clamped;
    if (notify) onValueChanged.invoke(value_);
    return true;
}

void Slider::setValue(float value) {
    set(value, true);
}
void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

bool Slider::setRange(float minValue, float maxValue) {
    if (!std::isfinite(minValue) || !std::isfinite(maxValue) || minValue > maxValue) {
        log().warn(str("slider '", name(), "': range ", minValue, "..", maxValue, " refused; kept ",
                       min_, "..", max_));
        return false;
    }
    // The range must be in place before the value is clamped again: 0.8 under a new range 0..0.5
    // becomes 0.5, and listeners hear of it.
    min_ = minValue;
    max_ = maxValue;
    set(value_, true);
    return true;
}

void Slider::setFromPointer(const PointerEventData& data) {
    if (!interactable) return;
    const auto rect = rectOf(gameObject());
    if (!rect || rect->width <= 0) return;
    // A pointer at x 150 on a slider from 100, 200 wide, gives 0.25, or 2.5 in a range of 0..10.
    const float share = clamp01((data.position.x - rect->x) / rect->width);
    setValue(min_ + share * (max_ - min_));
}

void Slider::OnPointerDown(const PointerEventData& data) {
    setFromPointer(data);
}
void Slider::OnDrag(const PointerEventData& data) {
    setFromPointer(data);
}

}  // namespace bc
