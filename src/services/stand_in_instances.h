#pragma once
// Calls into components that arrive in later work: the mediation ad manager's rewarded ad, the
// remote-configuration component's "event analytics is switched on" flag, and the audio
// singleton's volumes. Each function means "if that component's single instance exists, use it;
// otherwise behave as without it", so callers test nothing themselves.
//
// Until those components exist they are stood in for by a StandInInstances service on the
// engine (scene assembly or a test adds one; an empty slot means "no instance"). When a real
// component lands, its function in stand_in_instances.cpp switches to the real single instance
// (`AdsManager::Insatance->ShowRewardedAd()`, `firebasecall::Instance->firebaseInitialized`,
// `SoundController::Instance`) and no caller changes.

#include <functional>

#include "platform/engine/engine_system.h"

namespace bc {

class Engine;

struct StandInInstances : EngineSystem {
    // AdsManager::ShowRewardedAd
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
