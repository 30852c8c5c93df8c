#pragma once
// A trigger zone that switches a hurdle on as the rider approaches, so it appears in front of
// the bike rather than sitting on the route from the level's start.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class HurdleEnabler : public Component {
public:
    Ref<GameObject> gameObjectToEnable;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace bc
