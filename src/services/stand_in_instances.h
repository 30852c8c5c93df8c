#pragma once
// Calls from the profile, the analytics fan-out and the review into other components: the
// mediation ad manager's rewarded ad, the remote-configuration component's "event analytics is
// switched on" flag, the primary ad manager's full-screen flag, and the audio singleton's
// volumes. Each function means "if that component's single instance exists, use it; otherwise
// behave as without it", so callers test nothing themselves.
//
// The audio singleton, the ad managers and the remote configuration are real; without them a
// fixture may stand them in through a StandInInstances service (an empty slot means "no
// instance").

#include <functional>

#include "platform/engine/engine_system.h"

namespace bc {

class Engine;

struct StandInInstances : EngineSystem {
    // AdsManager::ShowRewardedAd, for fixtures without the manager
    std::function<void()> adsManagerShowRewardedAd;
    // AdMob::isInterstialAdPresent = true
    std::function<void()> adMobSetInterstialAdPresent;
};

// Asks the mediation ad manager to show a rewarded ad; false when there is no manager.
bool ShowRewardedAdThroughMediation(Engine& engine);
// Whether the backend start-up has switched the event-analytics SDK on; false without the
// remote-configuration component.
bool EventAnalyticsSwitchedOn(Engine& engine);
// Tells the primary ad manager that a full-screen ad or dialog takes the screen, so that the
// next return from the background shows no app-open ad; false when there is no manager.
bool SetInterstialAdPresent(Engine& engine);
// Applies both volumes to the audio singleton; false when there is none.
bool ApplyVolumesToSoundController(Engine& engine, float music, float effects);

}  // namespace bc
