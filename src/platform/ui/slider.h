#pragma once
// A horizontal slider: a value between its minimum and maximum (0 and 1 unless set), moved by
// code or by pressing and dragging along it (left is the minimum). A change runs the
// onValueChanged listeners with the new value; setValueWithoutNotify moves it quietly (to show
// a stored setting without storing it again).

#include "platform/engine/component.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/ui_event.h"

namespace bc {

class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    bool interactable = true;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

    // Clamped to the range; listeners run when the value changed. A value that is not a number
    // is refused with a log line.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // Refuses (with a log line, changing nothing) a range whose minimum lies above its maximum
    // or that is not made of numbers; the value is brought into the new range.
    bool setRange(float minValue, float maxValue);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    bool set(float value, bool notify);
    void setFromPointer(const PointerEventData& data);

    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace bc
