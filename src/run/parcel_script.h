#pragma once
// One box on the bike's carrier. The box carries three models and shows one at a time: the
// pizza box while undelivered, the cash bundle once paid for, the special parcel when a shop
// loaded it. Its loose pieces tumble when the rider crashes.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/physics/rigidbody.h"
#include "run/parcel_type.h"

namespace bc {

class ParcelScript : public Component {
public:
    ParcelType parcelType = ParcelType::SimplePizzaBox;  // authored; the game does not read it
    Ref<GameObject> cashPrefab;      // the cash bundle inside, shown once the box is paid for
    Ref<GameObject> parcelPrefab;    // the pizza box, shown while undelivered
    Ref<GameObject> specialBox;      // the special parcel model
    std::vector<Ref<Rigidbody>> rb;  // loose pieces, set free by a crash
};

}  // namespace bc
