/*
 * Routes calls to the ads, sound and main menu singletons. An ad call prefers the live singleton,
 * falls back to a function registered in the LaterInstances service, and does nothing if neither
 * exists. The music and menu calls have no such fallback.
 */
#include "level/later_hooks.h"

#include "audio/sound_controller.h"
#include "menu/main_menu_manager.h"
#include "platform/engine/engine.h"
#include "services/ad_mob.h"
#include "services/ads_manager.h"

namespace bc {
namespace {

// The result can be null, so callers test it as well as the function they want from it.
const LaterInstances* instances(Engine& engine) {
    return engine.service<LaterInstances>();
}

}  // namespace

void hideAdMobBanner(Engine& engine) {
    if (AdMob::Instance) {
        AdMob::Instance->HideBanner();
        return;
    }
    if (auto* s = instances(engine); s && s->adMobHideBanner) s->adMobHideBanner();
}

void showAdsManagerBanner(Engine& engine) {
    if (AdsManager::Insatance) {
        AdsManager::Insatance->ShowBanner();
        return;
    }
    if (auto* s = instances(engine); s && s->adsManagerShowBanner) s->adsManagerShowBanner();
}

void showAdsManagerInterstitial(Engine& engine, std::string_view placement) {
    if (AdsManager::Insatance) {
        AdsManager::Insatance->ShowInterstitial(placement);
        return;
    }
    if (auto* s = instances(engine); s && s->adsManagerShowInterstitial) {
        // Copies the view into a string, so the registered function does not depend on the
        // caller's buffer.
        s->adsManagerShowInterstitial(std::string(placement));
    }
}

void playSoundControllerMusic(Engine& /*engine*/, int track) {
    if (SoundController::Instance) SoundController::Instance->PlayMusic(track);
}

bool addMainMenuGold(Engine& /*engine*/, int amount) {
    if (!MainMenuManager::Instance) return false;
    MainMenuManager::Instance->AddGold(amount);
    return true;
}

Ref<DialogBox> mainMenuDialogBox(Engine& /*engine*/) {
    // The empty reference stands for a missing menu.
    if (!MainMenuManager::Instance) return {};
    return MainMenuManager::Instance->GetDialogBox;
}

}  // namespace bc
