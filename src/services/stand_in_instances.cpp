#include "services/stand_in_instances.h"

#include "audio/sound_controller.h"
#include "platform/engine/engine.h"
#include "services/ad_mob.h"
#include "services/ads_manager.h"
#include "services/firebasecall.h"

namespace bc {

namespace {

StandInInstances* standIns(Engine& engine) {
    return engine.service<StandInInstances>();
}

}  // namespace

bool ShowRewardedAdThroughMediation(Engine& engine) {
    if (AdsManager::Insatance) {
        AdsManager::Insatance->ShowRewardedAd();
        return true;
    }
    // Fixtures without the manager stand it in.
    auto* s = standIns(engine);
    // The slot needs its own test because calling an empty std::function throws.
    if (!s || !s->adsManagerShowRewardedAd) return false;
    s->adsManagerShowRewardedAd();
    return true;
}

bool EventAnalyticsSwitchedOn(Engine& /*engine*/) {
    const Ref<firebasecall>& backend = firebasecall::Instance;
    // Reads the registered instance only; a later copy sets the flag on itself, which does not
    // show here.
    return backend && backend->firebaseInitialized;
}

bool SetInterstialAdPresent(Engine& engine) {
    if (AdMob::Instance) {
        AdMob::Instance->isInterstialAdPresent = true;
        return true;
    }
    // Fixtures without the manager stand it in.
    auto* s = standIns(engine);
    if (!s || !s->adMobSetInterstialAdPresent) return false;
    s->adMobSetInterstialAdPresent();
    return true;
}

bool ApplyVolumesToSoundController(Engine& /*engine*/, float music, float effects) {
    const Ref<SoundController>& sound = SoundController::Instance;
    if (!sound) return false;
    sound->SetMusicVoluem(music);
    sound->SetClickVolume(effects);
    return true;
}

}  // namespace bc
