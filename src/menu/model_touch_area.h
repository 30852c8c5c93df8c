#pragma once
// A screen area over a world model that hands the pointer's press and drags on to the model's
// GunsDisplayUI, as a tap or drag on the model itself would (world objects take no pointer).

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_handlers.h"

namespace bc {

class GunsDisplayUI;

class ModelTouchArea : public Component, public PointerDownHandler, public DragHandler {
public:
    Ref<GunsDisplayUI> model;

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
};

}  // namespace bc
