#pragma once
// A prop that bobs up and down and rocks side to side, like a boat on water, in game time.

#include "platform/engine/component.h"

namespace bc {

class Jhoom : public Component {
public:
    // Degrees of the rocking, and its phase ahead of the bobbing.
    static constexpr float kRockDegrees = 3.0f;
    static constexpr float kRockPhase = 1.5f;

    float waveSpeed = 1;
    float moveDis = 0.2f;

protected:
    void Start() override;
    void Update() override;

private:
    float orgY = 0;
};

}  // namespace bc
