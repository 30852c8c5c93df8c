#pragma once
// A trigger zone that brings a patch of scenery to life the first time something tagged for it
// passes, then removes itself: each patch switches on once per level.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class EnvPatchHandler : public Component {
public:
    Ref<GameObject> EnvPatch;
    std::string Player_tag = "Action";
    bool Once = false;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace bc
