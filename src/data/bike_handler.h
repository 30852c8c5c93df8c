#pragma once
// Marks the wheels of one bike model, so the rider's look can hand them to the wheel spinner
// whichever bike is shown.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class bikeHandler : public Component {
public:
    Ref<GameObject> frontWheel;
    Ref<GameObject> backWheel;
};

}  // namespace bc
