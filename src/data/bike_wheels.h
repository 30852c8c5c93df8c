#pragma once
// The two wheel slots of whatever spins the rider's wheels. The rider's look fills them when it
// changes bikes; the bike controller of the rider motion derives from this and spins what it
// finds here, so the look needs to know nothing else about riding.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class BikeWheels : public Component {
public:
    Ref<GameObject> frontTire;
    Ref<GameObject> backTire;
};

}  // namespace bc
