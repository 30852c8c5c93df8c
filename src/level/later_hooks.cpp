#include "level/later_hooks.h"

#include "platform/engine/engine.h"

namespace bc {
namespace {

const LaterInstances* instances(Engine& engine) {
    return engine.service<LaterInstances>();
}

}  // namespace

void hideAdMobBanner(Engine& engine) {
    if (auto* s = instances(engine); s && s->adMobHideBanner) s->adMobHideBanner();
}

void showAdsManagerBanner(Engine& engine) {
    if (auto* s = instances(engine); s && s->adsManagerShowBanner) s->adsManagerShowBanner();
}

void showAdsManagerInterstitial(Engine& engine, std::string_view placement) {
    if (auto* s = instances(engine); s && s->adsManagerShowInterstitial) {
        s->adsManagerShowInterstitial(std::string(placement));
    }
}

void playSoundControllerMusic(Engine& engine, int track) {
    if (auto* s = instances(engine); s && s->soundControllerPlayMusic) {
        s->soundControllerPlayMusic(track);
    }
}

bool addMainMenuGold(Engine& engine, int amount) {
    auto* s = instances(engine);
    if (!s || !s->mainMenuAddGold) return false;
    s->mainMenuAddGold(amount);
    return true;
}

Ref<DialogBox> mainMenuDialogBox(Engine& engine) {
    auto* s = instances(engine);
    if (!s || !s->mainMenuDialogBox) return {};
    return s->mainMenuDialogBox();
}

}  // namespace bc
