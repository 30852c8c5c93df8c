#pragma once
// Calls from the level flow into other components: the main menu (its dialog box, its gold), the
// audio singleton's music, the primary ad manager's banner and the mediation ad manager's banner
// and interstitials. Each function means "if that component's single instance exists, call it;
// otherwise skip", so callers test nothing themselves.
//
// The menu, the audio and the two ad managers are real components. Fixtures that build no ad
// manager may stand one in with a LaterInstances service (an empty slot means "no instance");
// a real `AdMob::Instance` or `AdsManager::Insatance` always comes first.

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
