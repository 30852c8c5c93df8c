#pragma once
// Calls from the profile and the analytics fan-out into other components: the mediation ad
// manager's rewarded ad, the remote-configuration component's "event analytics is switched on"
// flag, and the audio singleton's volumes. Each function means "if that component's single
// instance exists, use it; otherwise behave as without it", so callers test nothing themselves.
//
// The audio singleton and the mediation ad manager are real; without a manager a fixture may
// stand it in. The remote configuration is not built yet: it is stood in for by a
// StandInInstances service (an empty slot means "no instance"); when it lands, its function in
// stand_in_instances.cpp switches to `firebasecall::Instance->firebaseInitialized`.

#include <functional>

#include "platform/engine/engine_system.h"

namespace bc {

class Engine;

struct StandInInstances : EngineSystem {
    // AdsManager::ShowRewardedAd, for fixtures without the manager
    std::function<void()> adsManagerShowRewardedAd;
    // firebasecall::firebaseInitialized
    std::function<bool()> firebaseInitialized;
};

// Asks the mediation ad manager to show a rewarded ad; false when there is no manager.
bool ShowRewardedAdThroughMediation(Engine& engine);
// Whether the backend start-up has switched the event-analytics SDK on; false without the
// remote-configuration component.
bool EventAnalyticsSwitchedOn(Engine& engine);
// Applies both volumes to the audio singleton; false when there is none.
bool ApplyVolumesToSoundController(Engine& engine, float music, float effects);

}  // namespace bc
