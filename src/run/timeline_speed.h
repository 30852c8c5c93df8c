#pragma once
// Lets a level play its cut scene faster or slower than authored: when first run it sets the
// playback speed of the cut-scene player on the same object.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class CutScenePlayer;

class TimelineSpeed : public Component {
public:
    float newSpeed = 1;
    Ref<CutScenePlayer> pd;  // the cut-scene player on this object, found when first run

protected:
    void Start() override;
};

}  // namespace bc
