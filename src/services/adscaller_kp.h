#pragma once
// The interstitial trigger of panels and screens: each time its object is activated it asks for
// an interstitial. Main-menu triggers go to the primary network directly; the others go
// through the mediation manager with its primary-network fallback (as the two network flags
// decide).

#include <string>

#include "platform/engine/component.h"

namespace bc {

class Adscaller_KP : public Component {
public:
    bool IsMainMenu = false;
    std::string placement;

protected:
    void OnEnable() override;
};

}  // namespace bc
