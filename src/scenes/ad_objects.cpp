/*
 * Creates the app's ad objects and hands them their settings, and attaches interstitial triggers
 * to screens and loaders. `buildAdObjects` copies each id from the content into the component that
 * uses it, so the settings are not needed by these fields afterwards. `addLoadingInterstitial`
 * builds on `addInterstitialTrigger`, adding a child object that stays off until the loader wants
 * it.
 */
#include "scenes/ad_objects.h"

#include "menu/loading.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "scenes/content/settings.h"
#include "services/ad_mob.h"
#include "services/ads_manager.h"
#include "services/adscaller_kp.h"
#include "services/data_kp.h"

namespace bc::scenes {

void buildAdObjects(Engine& engine, const content::Settings& settings) {
    const auto& p = settings.primaryAds;
    // The ids are assigned after `addComponent` returns, so nothing the component does while being
    // added can see them.
    AdMob& admob = engine.createObject("AdMob").addComponent<AdMob>();
    admob.bannerID = p.bannerID;
    admob.interstitialID = p.interstitialID;
    admob.rewardedID = p.rewardedID;
    admob.appOpenID = p.appOpenID;
    admob.testDeviceId = p.testDeviceId;
    admob.targetingKeyword = p.targetingKeyword;

    const auto& m = settings.mediationAds;
    AdsManager& ads = engine.createObject("AdsManager").addComponent<AdsManager>();
    ads.MediationSdkKey = m.MediationSdkKey;
    ads.simpleBannerAdUnitId = m.simpleBannerAdUnitId;
    ads.InterstitialAdUnitId = m.InterstitialAdUnitId;
    ads.RewardedAdUnitId = m.RewardedAdUnitId;
    ads.Admob_App_Id = m.Admob_App_Id;
    ads.Admob_AppOpen_Id = m.Admob_AppOpen_Id;
    ads.Admob_Banner_Simple = m.Admob_Banner_Simple;
    ads.Admob_Inter_Id = m.Admob_Inter_Id;
    ads.Admob_Rewarded_Id = m.Admob_Rewarded_Id;

    engine.createObject("Data_KP").addComponent<Data_KP>();
}

void addInterstitialTrigger(GameObject& object, bool isMainMenu, const std::string& placement) {
    Adscaller_KP& trigger = object.addComponent<Adscaller_KP>();
    trigger.IsMainMenu = isMainMenu;
    trigger.placement = placement;
}

void addLoadingInterstitial(Loading& loading, bool isMainMenu, const std::string& placement) {
    GameObject& trigger =
        loading.engine().createObject("InterstetialAd", &loading.gameObject().transform());
    // Switched off before the component is added, so the trigger is not live until the loader
    // activates this object.
    trigger.setActive(false);
    addInterstitialTrigger(trigger, isMainMenu, placement);
    loading.InterstetialAd = trigger;
}

}  // namespace bc::scenes
