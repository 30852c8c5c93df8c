#pragma once
// The offer shown before the levels with index 2, 5 and 8 while the SpooderMan skin is not
// owned: one rewarded video earns the skin, which the rider wears from then on, and starts the
// level; skipping starts the level without it.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class SpooderManSkinHandler : public Component {
public:
    static constexpr std::string_view kPlacement = "2xRewardBtn";
    static constexpr float kRewardDelay = 0.5f;  // real time

    Ref<GameObject> mainMenuCanvas;
    Ref<GameObject> gamePlayCanvas;

    void OnClickAdsButton();
    void OnAdsCallback();
    void Skip();

private:
    void intoTheLevel();
};

}  // namespace bc
