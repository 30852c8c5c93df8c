/*
 * Passes a press or drag to the model only while that model is set, active and enabled.
 */
#include "menu/model_touch_area.h"

#include "menu/guns_display_ui.h"

namespace bc {

void ModelTouchArea::OnPointerDown(const PointerEventData&) {
    if (model && model->isActiveAndEnabled()) model->OnMouseDown();
}

void ModelTouchArea::OnDrag(const PointerEventData&) {
    if (model && model->isActiveAndEnabled()) model->OnMouseDrag();
}

}  // namespace bc
