/*
 * Uses a named object that survives scene loads as the memory of the first hold. OnEnable hides
 * the hint if the marker exists; otherwise Update polls the hold area and creates it on the first
 * input.
 */
#include "run/hold_to_ride_hint.h"

#include "data/reference_manager.h"
#include "platform/engine/engine.h"
#include "run/main_control_event_listner.h"

namespace bc {

bool HoldToRideHint::heldThisRun(const Engine& engine) {
    return engine.find(kHeldMarker) != nullptr;
}

void HoldToRideHint::OnEnable() {
    if (heldThisRun(engine())) gameObject().setActive(false);
}

void HoldToRideHint::Update() {
    if (!holdArea && ReferenceManager::instance)
        holdArea = ReferenceManager::instance->_mainControlEventListner;
    if (!holdArea || !holdArea->isInput) return;
    rememberHeld();
    gameObject().setActive(false);
}

void HoldToRideHint::rememberHeld() {
    // Keeps a second hint from creating a duplicate marker.
    if (heldThisRun(engine())) return;
    GameObject& marker = engine().createObject(kHeldMarker);
    engine().dontDestroyOnLoad(marker);
}

}  // namespace bc
