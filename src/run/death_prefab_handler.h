#pragma once
// Sits on the wreck template spawned when the rider crashes: marks where the load that fell
// off the bike is laid down, so the wreck model decides where its boxes tumble from.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class DeathPrefabHandler : public Component {
public:
    Ref<GameObject> pointToCopyCash;
};

}  // namespace bc
