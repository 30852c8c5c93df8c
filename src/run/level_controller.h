#pragma once
// Switches on one entry of a list of level objects when created: the one the registry's
// class-wide `ReferenceManager::CurrentLevel` names. Nothing writes that index, so in practice it
// is the first entry; an index that names no entry switches nothing on and logs why.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class GameObject;

class LevelController : public Component {
public:
    std::vector<Ref<GameObject>> levelObjects;

protected:
    void Awake() override;
};

}  // namespace bc
