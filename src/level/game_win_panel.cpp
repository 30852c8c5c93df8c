/*
 * Reports the completed level, starts the results music and lights the progression bullets one by
 * one in a coroutine. Awake must store the level index before Start, which uses it for the report
 * and for the lighting; bullets_ keeps the running coroutine so that a new request can replace it.
 */
#include "level/game_win_panel.h"

#include "audio/sound_controller.h"
#include "data/controller.h"
#include "data/level_number.h"
#include "level/stored_level_index.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "services/analytics_manager.h"

namespace bc {
namespace {

constexpr const char* kWho = "GameWinPanel";

}  // namespace

void GameWinPanel::Awake() {
    // The counters move on only once the panel has gone, so this is the level just won.
    levelIndex_ = storedLevelIndex(log(), kWho);
}

void GameWinPanel::Start() {
    if (AnalyticsManager::instance) {
        const int multiplier = Controller::Instance ? Controller::Instance->LevelMultiplier() : 0;
        AnalyticsManager::instance->ProgressionEvent(kLevelCompleteEvent,
                                                     LevelNumber(levelIndex_, multiplier));
    }
    if (SoundController::Instance) SoundController::Instance->PlayMusic(kResultsMusic);
    ShowBulletsLevelProgression();
}

void GameWinPanel::ShowBulletsLevelProgression() {
    if (BulletsLevelProgression.empty()) {
        log().warn(str(kWho, ": no bullets to light"));
        return;
    }
    // One lighting at a time: a second request starts over rather than racing the first.
    if (bullets_) stopCoroutine(bullets_);
    bullets_ = startCoroutine(lightBullets());
}

Routine GameWinPanel::lightBullets() {
    // With ten levels to a round, index 23 gives 3, so the loop runs four times, for bullets 0 to
    // 3.
    const int lastBullet = levelIndex_ % kLevelsPerRound;
    for (int i = 0; i <= lastBullet; ++i) {
        const size_t count = BulletsLevelProgression.size();
        // The size is read again on every pass because the list may change during a wait, and an
        // empty one would make the modulo below divide by zero.
        if (count == 0) co_return;
        const Ref<GameObject>& bullet = BulletsLevelProgression[static_cast<size_t>(i) % count];
        if (bullet) {
            bullet->setActive(true);
            if (levelIndex_ == i) {
                if (auto* picture = bullet->getComponent<Image>()) {
                    picture->sprite = CurrentLevelSprite;
                }
            }
        }
        co_await WaitForSeconds{kBulletInterval};
    }
}

}  // namespace bc
