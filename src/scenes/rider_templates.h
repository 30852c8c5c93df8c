#pragma once
// The templates the rider spawns while it rides: the pizza box stacked on the carrier, the
// pizza thrown at a customer, a cash bundle and the burst of a popped balloon, the wreck left
// after a crash and the load that tumbles off the bike.
//
// Stacked and thrown things carry no collider: the rider's own collider is the only one that
// meets zones, so every zone is reported to the rider once, and a thrown pizza cannot start a
// train or pop a balloon on its way.

#include "platform/engine/engine.h"
#include "platform/engine/ref.h"
#include "scenes/content/skins.h"

namespace bc {
class CheckPointHandler;
}

namespace bc::scenes {

// A box of the stack: the pizza shown, the cash and the special parcel inside hidden.
Template pizzaBoxTemplate();
// The thrown pizza, flying at `speed` units per second.
Template thrownPizzaTemplate(float speed);
Template cashBundleTemplate();
Template cashBurstTemplate();
// The wreck: the rider's look lying beside a fallen bike, dressed as the rider was, with the
// point the load is laid at. Spawned switched off; the crash shows it. `skins` must outlive
// the template.
Template wreckTemplate(const content::Skins& skins);
// The load that falls off the bike: one loose box for every box and cash bundle on `stack`
// when the crash happens, each showing what it showed on the carrier, each with a body that
// the crash sets free and a loose lid.
Template fallenLoadTemplate(Ref<CheckPointHandler> stack);

}  // namespace bc::scenes
