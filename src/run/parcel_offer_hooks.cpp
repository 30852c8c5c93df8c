/*
 * Looks up the optional offer service on the engine and runs the matching callback, returning
 * false with nothing done when the service is absent or that callback is empty.
 */
#include "run/parcel_offer_hooks.h"

#include "platform/engine/engine.h"

namespace bc {

bool openParcelOffer(Engine& engine, CheckPointHandler& handler) {
    auto* s = engine.service<ParcelOfferLaterInstances>();
    if (!s || !s->acceptParcelScreen) return false;
    s->acceptParcelScreen(handler);
    return true;
}

bool startParcelReceiver(Engine& engine, CheckPointHandler& handler, CheckPoints& point) {
    auto* s = engine.service<ParcelOfferLaterInstances>();
    if (!s || !s->receiver) return false;
    s->receiver(handler, point);
    return true;
}

}  // namespace bc
