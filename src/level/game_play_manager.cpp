/*
 * Carries a level from the stored counters to the reload of the menu scene. Awake claims the
 * shared instance, fixes the level index and shows its object; Start then writes the captions from
 * the values Awake computed. After that the pause, resume and fail calls move currentGameState,
 * while GlobalConstant holds the game-over flag and the level index outside this object. Home,
 * restart and next share one reload, and a granted skip ends in it too, after advancing the stored
 * counters.
 */
#include "level/game_play_manager.h"

#include <string>

#include "data/controller.h"
#include "data/global_constant.h"
#include "data/level_number.h"
#include "level/later_hooks.h"
#include "level/level_captions.h"
#include "menu/loading.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "services/analytics_manager.h"

namespace bc {
namespace {

constexpr const char* kMenuScene = "MainMenu";
constexpr const char* kSkipPlacement = "ClickOnSkipLevel_";
constexpr const char* kPausePlacement = "Pause";
constexpr const char* kPauseButtonEvent = "PauseBtn";
constexpr int kLevelStartEvent = 1;
constexpr int kLevelFailEvent = 3;
constexpr int kLevelMusic = 0;
constexpr float kSkipAdvanceDelay = 0.5f;
constexpr float kSkipHomeDelay = 1.0f;

void setText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// The stored counters; the profile brings a damaged index back into range as it reads it.
LevelCounters storedCounters(Log& log) {
    if (!Controller::Instance) {
        log.error("GamePlayManager: no profile; playing the first level");
        return {};
    }
    return {Controller::Instance->CurrentLevel(), Controller::Instance->LevelMultiplier()};
}

}  // namespace

void GamePlayManager::Awake() {
    hideAdMobBanner(engine());
    GlobalConstant::IsGameOver = false;
    // A second manager stops here, without choosing a level, sending the start event or starting
    // music. The banner call and the game-over reset above have run for it as well.
    if (!keepFirst(Instance, *this)) return;

    currentGameState = GameState::Playing;
    const LevelCounters counters = storedCounters(log());
    currentLvl = counters.CurrentLevel;
    LvlNo = currentLvl;
    GlobalConstant::IsCurrentLvl = currentLvl;
    // No wrap-around here: with fewer level objects than the index needs, none is shown.
    showOnlyLevel(currentLvl);
    // Replaces the raw index stored above with the number built from index and multiplier. The
    // start event and the captions need this one, so it must be set before them, while
    // showOnlyLevel needs the raw index.
    LvlNo = LevelNumber(counters);

    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->ProgressionEvent(kLevelStartEvent, LvlNo);
    }
    playSoundControllerMusic(engine(), kLevelMusic);
}

void GamePlayManager::Start() {
    hideAdMobBanner(engine());
    setText(InGameLevelTxt, gameplayLevelCaption(currentLvl, LvlNo));
    setText(GameWinLevelTxt, winLevelCaption(LvlNo));
    setText(GameFailLevelTxt, failLevelCaption(LvlNo));
}

void GamePlayManager::showOnlyLevel(int index) {
    for (size_t i = 0; i < Levels.size(); ++i) {
        // Visits the whole list rather than one entry, so a level left active in the scene is
        // switched off in the same pass.
        if (Levels[i]) Levels[i]->setActive(static_cast<int>(i) == index);
    }
}

void GamePlayManager::LevelsOn() {
    // An empty list has to leave here, because the modulo below would divide by zero.
    if (Levels.empty()) {
        log().warn("GamePlayManager: LevelsOn with no level objects");
        return;
    }
    const int count = static_cast<int>(Levels.size());
    // Uses the stored index as it is now, not the one Awake kept. With 5 levels, index 12 wraps to
    // entry 2.
    showOnlyLevel(storedCounters(log()).CurrentLevel % count);
}

void GamePlayManager::TurnOffLevelSound() {
    // The bounds are tested first because the null test already indexes the list.
    if (currentLvl < 0 || currentLvl >= static_cast<int>(Levels.size()) || !Levels[currentLvl]) {
        log().warn(str("GamePlayManager: no level object ", currentLvl, " to silence"));
        return;
    }
    // Only the audio component is disabled; the level object stays active, and a level without an
    // audio source is left as it is.
    if (auto* sound = Levels[currentLvl]->getComponent<AudioSource>()) sound->setEnabled(false);
}

int GamePlayManager::Accuracy() const {
    return shotAccuracy(NumberOfShotsFired, NumberOfShotsHit);
}

void GamePlayManager::Die() {
    if (AnalyticsManager::instance) {
        // The number is worked out again from the stored counters instead of being taken from
        // LvlNo.
        AnalyticsManager::instance->ProgressionEvent(kLevelFailEvent,
                                                     LevelNumber(storedCounters(log())));
    }
    GlobalConstant::IsGameOver = true;
    currentGameState = GameState::GameEnd;
    setText(failAccuracy, std::to_string(Accuracy()));
    setText(failHeadshot, std::to_string(NumberOfHeadShotsHit));
    setText(failKills, std::to_string(NumberOfShotsHit));
    if (GampePlayPanel) GampePlayPanel->setActive(false);
    if (GameFailPanel) GameFailPanel->setActive(true);
}

void GamePlayManager::pauseGame() {
    showAdsManagerBanner(engine());
    showAdsManagerInterstitial(engine(), kPausePlacement);
    // This method records the pause as a state only and does not itself set the engine's time.
    currentGameState = GameState::Pause;
    if (AnalyticsManager::instance) AnalyticsManager::instance->CustomBtnEvent(kPauseButtonEvent);
}

void GamePlayManager::ResumeGame() {
    hideAdMobBanner(engine());
    // The previous state is not consulted, so this call belongs after pauseGame; it would
    // overwrite GameEnd just as readily as Pause.
    currentGameState = GameState::Playing;
}

void GamePlayManager::ClickOnSkipLevel() {
    // Hasdone turns true only when the advance runs, 0.5 s after the grant. Until then a tap can
    // still request a video, and skipGranted_ turns the extra grant away.
    if (Hasdone) return;
    if (!Controller::Instance) {
        log().error("GamePlayManager: no profile to request the skip video from");
        return;
    }
    // The placement name carries the level number less one: level number 7 requests
    // ClickOnSkipLevel_6.
    const int shownNumberMinusOne = LevelNumber(storedCounters(log())) - 1;
    Ref<GamePlayManager> self(this);
    // The broker keeps this callback after the scene is gone, hence the weak handle.
    Controller::Instance->RewardedVideo(
        [self](bool watched) {
            if (watched && self) self->grantSkip();
        },
        kSkipPlacement + std::to_string(shownNumberMinusOne));
}

void GamePlayManager::grantSkip() {
    // A second watched video (a second tap during the first, or the broker repeating its
    // callback) must not skip a second level.
    if (skipGranted_) return;
    skipGranted_ = true;
    // Real-time delays: they run while a video or a pause holds the game.
    engine()
        .tweens()
        .delayedCall(kSkipAdvanceDelay,
                     [this] {
                         Hasdone = true;
                         if (Controller::Instance) Controller::Instance->AdvanceLevel();
                     })
        .link(*this);
    // The order of the two delays matters: the counters advance at 0.5 s and the reload begins at
    // 1.0 s, so the reloaded scene reads the next level and not the skipped one.
    engine().tweens().delayedCall(kSkipHomeDelay, [this] { OnHomeBtnClick(); }).link(*this);
}

void GamePlayManager::reloadMenu() {
    if (!loading) {
        log().error("GamePlayManager: no loader to reload the menu with");
        return;
    }
    // The scene is named before the loader's object is activated, so whatever runs on activation
    // already has its target.
    loading->SetScreen(kMenuScene);
    loading->gameObject().setActive(true);
}

void GamePlayManager::OnHomeBtnClick() {
    reloadMenu();
}
void GamePlayManager::OnRestartBtnClick() {
    reloadMenu();
}
void GamePlayManager::OnNextBtnClick() {
    reloadMenu();
}

}  // namespace bc
