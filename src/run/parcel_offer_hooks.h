#pragma once
// Where the rider's zone dispatch hands over to the special-parcel offer, which arrives with
// later work: at a pickup zone the bike stops and the offer screen opens (`CheckPointHandler::
// AcceptParcelScreen`), at a receiver zone the parcels are delivered (`CheckPointHandler::
// Receiver`). Each function means "if the offer exists, run it; otherwise skip", so the dispatch
// tests nothing itself.
//
// Until the offer exists it is stood in for by a ParcelOfferLaterInstances service on the engine
// (scene assembly or a test adds one; an empty slot means "no offer"). When the offer lands, the
// functions in parcel_offer_hooks.cpp switch to the handler's own operations and no caller
// changes.

#include <functional>

#include "platform/engine/engine_system.h"

namespace bc {

class CheckPointHandler;
class CheckPoints;
class Engine;

struct ParcelOfferLaterInstances : EngineSystem {
    // CheckPointHandler::AcceptParcelScreen: stop the rider and open the offer screen
    std::function<void(CheckPointHandler&)> acceptParcelScreen;
    // CheckPointHandler::Receiver: start the receiver routine for the zone's customer
    std::function<void(CheckPointHandler&, CheckPoints&)> receiver;
};

// True when the offer was opened.
bool openParcelOffer(Engine& engine, CheckPointHandler& handler);
// True when the receiver routine was started.
bool startParcelReceiver(Engine& engine, CheckPointHandler& handler, CheckPoints& point);

}  // namespace bc
