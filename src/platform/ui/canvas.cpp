/*
 * Registers canvases with the event system, if there is one, when they are enabled.
 */
#include "platform/ui/canvas.h"

#include "platform/engine/engine.h"
#include "platform/ui/event_system.h"

namespace bc {

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    // Searching from the parent keeps the canvas from finding itself.
    return !parent || !parent->gameObject().getComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
    if (auto* events = engine().service<EventSystem>()) events->registerCanvas(*this);
}

}  // namespace bc
