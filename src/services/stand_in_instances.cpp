#include "services/stand_in_instances.h"

#include "platform/engine/engine.h"

namespace bc {

namespace {

StandInInstances* standIns(Engine& engine) {
    return engine.service<StandInInstances>();
}

}  // namespace

bool ShowRewardedAdThroughMediation(Engine& engine) {
    auto* s = standIns(engine);
    if (!s || !s->adsManagerShowRewardedAd) return false;
    s->adsManagerShowRewardedAd();
    return true;
}

bool EventAnalyticsSwitchedOn(Engine& engine) {
    auto* s = standIns(engine);
    return s && s->firebaseInitialized && s->firebaseInitialized();
}

bool ApplyVolumesToSoundController(Engine& engine, float music, float effects) {
    auto* s = standIns(engine);
    if (!s || !s->soundControllerSetVolumes) return false;
    s->soundControllerSetVolumes(music, effects);
    return true;
}

}  // namespace bc
