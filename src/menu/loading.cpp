/*
 * Loads a scene in the background while a bar creeps forward, and lets that scene take over once
 * the bar is nearly full. Start and OnSceneLoad both end in startLoading, which guards against a
 * second run and launches LoadingRoutine. The routine polls the operation once a frame and feeds
 * its progress to nextLoadingBarValue. A splash loader skips the music and the analytics event.
 */
#include "menu/loading.h"

#include <utility>

#include "level/later_hooks.h"
#include "menu/loading_bar.h"
#include "platform/engine/engine.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/analytics_manager.h"

namespace bc {
namespace {

constexpr const char* kMainMenuScene = "MainMenu";
constexpr int kMenuMusic = 0;
constexpr double kStartWait = 0.1;
constexpr float kAdThreshold = 0.5f;
constexpr float kActivationThreshold = 0.99f;

}  // namespace

void Loading::SetScreen(std::string _target) {
    target = std::move(_target);
}

void Loading::Start() {
    if (IsSpalsh) {
        startLoading();
        return;
    }
    OnSceneLoad();
}

void Loading::OnSceneLoad() {
    if (loading_) {
        log().warn(str("Loading: already loading '", target, "'; a second request is ignored"));
        return;
    }
    if (target == kMainMenuScene) playSoundControllerMusic(engine(), kMenuMusic);
    startLoading();
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->CustomScreenEvent("Loading_" + target);
}

void Loading::startLoading() {
    if (loading_) return;
    if (!gameObject().activeInHierarchy()) {
        log().warn(str("Loading: cannot load '", target, "' while the loader is switched off"));
        return;
    }
    // Raised before the routine starts, so a request arriving during the opening wait is already
    // refused. It is lowered again only when the scene cannot be loaded.
    loading_ = true;
    startCoroutine(LoadingRoutine());
}

void Loading::showBar(float value) {
    if (Progress) Progress->setValue(value);
    if (Percentage) Percentage->text = loadingPercentText(value);
}

Routine Loading::LoadingRoutine() {
    if (Progress) Progress->setValue(0);
    if (Percentage) Percentage->text = "00";
    co_await WaitForSeconds{kStartWait};

    std::shared_ptr<AsyncOperation> operation = engine().scenes().loadSceneAsync(target);
    if (!operation) {
        // The scene list has already said which name it does not know.
        loading_ = false;
        co_return;
    }
    operation->allowSceneActivation = false;

    // The bar's own value, kept here because the slider may be absent.
    float value = 0;
    while (true) {
        co_await WaitForEndOfFrame{};
        // nextLoadingBarValue clamps the bar to exactly 1.0, so comparing it with a finished
        // progress of 1.0 needs no tolerance.
        if (operation->isDone() && value == operation->progress()) {
            stopAllCoroutines();
            co_return;
        }
        value = nextLoadingBarValue(value, operation->progress(), engine().time().deltaTime());
        showBar(value);
        if (value > kAdThreshold && !IsAdShown && InterstetialAd) {
            IsAdShown = true;
            InterstetialAd->setActive(true);
        }
        // The bar aims 0.1 past the progress, so a load held at 0.9 still brings it to 1.0 and
        // over this mark.
        if (value >= kActivationThreshold) operation->allowSceneActivation = true;
    }
}

}  // namespace bc
