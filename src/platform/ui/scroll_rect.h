#pragma once
// A vertical scroll view: `content` (a RectTransform below this object, usually taller than it)
// is shifted so that a vertical normalized position of 1 shows its top and 0 its bottom.
// Dragging anywhere on the view scrolls it with the finger. Content no taller than the view
// stays at the top.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_handlers.h"

namespace bc {

class RectTransform;

class ScrollRect : public Component, public DragHandler {
public:
    Ref<RectTransform> content;

    float verticalNormalizedPosition() const { return vertical_; }
    // Clamped to 0..1 and applied to the content at once; a value that is not a number is
    // refused with a log line.
    void setVerticalNormalizedPosition(float position);

    // How far the content reaches below the view, in screen units (0 when it fits).
    float overflow() const;

    void OnDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void apply();

    float vertical_ = 1;
};

}  // namespace bc
