#pragma once
// Calls into components that arrive in later work: the main menu (its dialog box, its gold), the
// audio singleton's music, the primary ad manager's banner and the mediation ad manager's banner
// and interstitials. Each function means "if that component's single instance exists, call it;
// otherwise skip", so callers test nothing themselves.
//
// Until those components exist, their instances are stood in for by a LaterInstances service on
// the engine (scene assembly or a test adds one; an empty slot means "no instance"). When a real
// component lands, its function in later_hooks.cpp switches to the real single instance
// (`AdMob::Instance`, `AdsManager::Insatance`, `SoundController::Instance`,
// `MainMenuManager::Instance`) and no caller changes.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/engine_system.h"
#include "platform/engine/ref.h"

namespace bc {

class Engine;
class DialogBox;

struct LaterInstances : EngineSystem {
    // AdMob
    std::function<void()> adMobHideBanner;
    // AdsManager
    std::function<void()> adsManagerShowBanner;
    std::function<void(const std::string& placement)> adsManagerShowInterstitial;
};

void hideAdMobBanner(Engine& engine);
void showAdsManagerBanner(Engine& engine);
void showAdsManagerInterstitial(Engine& engine, std::string_view placement);
void playSoundControllerMusic(Engine& engine, int track);
// True when the main menu exists (so the call was made).
bool addMainMenuGold(Engine& engine, int amount);
// The main menu's dialog box; empty when there is no main menu.
Ref<DialogBox> mainMenuDialogBox(Engine& engine);

}  // namespace bc
