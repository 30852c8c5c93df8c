/*
 * Picks one network per activation: a main-menu trigger uses AdMob when isHybrid is set and
 * mediation otherwise, while other triggers use mediation when isMediation is set and AdMob
 * otherwise.
 */
#include "services/adscaller_kp.h"

#include "data/global_constant.h"
#include "services/ad_mob.h"
#include "services/ads_manager.h"

namespace bc {

void Adscaller_KP::OnEnable() {
    const Ref<AdMob>& admob = AdMob::Instance;
    const Ref<AdsManager>& mediation = AdsManager::Insatance;
    if (IsMainMenu) {
        if (GlobalConstant::isHybrid) {
            if (admob) admob->ShowInterstitial();
        } else if (mediation) {
            mediation->ShowInterstitial(placement);
        }
        return;
    }
    if (GlobalConstant::isMediation) {
        if (admob && mediation) mediation->ShowInterstitial(placement);
    } else if (admob) {
        admob->ShowInterstitial();
    }
}

}  // namespace bc
