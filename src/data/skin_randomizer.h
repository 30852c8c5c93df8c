#pragma once
// Gives a scene object (a pedestrian, a customer) one of its alternative looks at random each
// time it is shown.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class SkinRandomizer : public Component {
public:
    std::vector<Ref<GameObject>> objects;
    int index = 0;  // the look chosen last

protected:
    void OnEnable() override;
};

}  // namespace bc
