#pragma once
// A picture that shows for a moment: each time its object is activated it switches itself off
// 1.7 s of game time later.

#include "platform/engine/component.h"

namespace bc {

class OffImage : public Component {
public:
    static constexpr float kShowTime = 1.7f;

    // Switches the object off.
    void OffIT();

protected:
    void OnEnable() override;
};

}  // namespace bc
