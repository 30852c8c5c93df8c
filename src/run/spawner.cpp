#include "run/spawner.h"

#include <string>

#include "data/controller.h"
#include "data/global_constant.h"
#include "data/level_number.h"
#include "level/game_play_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace bc {
namespace {

void setText(const Ref<Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}

}  // namespace

void Spawner::Awake() {
    keepFirst(Instance, *this);
}

void Spawner::Start() {
    int index = 0;
    if (Controller::Instance) {
        index = Controller::Instance->CurrentLevel();
    } else {
        log().error("Spawner: no profile; judging the first level");
    }
    const GamePlayManager* flow = GamePlayManager::Instance.get();
    const int levelObjects = flow ? static_cast<int>(flow->Levels.size()) : 0;
    currentLevel = levelObjects > 0 ? index % levelObjects : index;
    KilEnemy = 0;
}

int Spawner::enemiesOfLevel() const {
    if (!Controller::Instance) return 0;
    const auto& levels = Controller::Instance->levelData.Levels;
    if (currentLevel < 0 || currentLevel >= static_cast<int>(levels.size())) {
        log().warn(
            str("Spawner: the level table has no level ", currentLevel, "; counting no enemies"));
        return 0;
    }
    return static_cast<int>(levels[static_cast<size_t>(currentLevel)]._enemyData.size());
}

void Spawner::Killcounter() {
    KilEnemy += 1;
    // At or past the count: a level without enemies completes at its first kill.
    if (KilEnemy >= enemiesOfLevel()) IsAllDead = true;
}

void Spawner::LevelCompleteOnClick() {
    IsAllDead = true;
}

void Spawner::LoadNextScene() {
    engine().scenes().loadScene(kNextScene);
}

void Spawner::Update() {
    if (!IsAllDead || gameEnd) return;
    // A win that lands while the fail panel is up (a kill or a late completion after a crash)
    // waits for it: the player revives into the win, or restarts and never sees two results.
    const GamePlayManager* flow = GamePlayManager::Instance.get();
    if (flow && flow->GameFailPanel && flow->GameFailPanel->activeInHierarchy()) {
        if (!heldByFailPanel_) {
            heldByFailPanel_ = true;
            log().info("Spawner: the level is complete; waiting for the fail panel to close");
        }
        return;
    }
    processWin();
}

void Spawner::processWin() {
    gameEnd = true;
    GlobalConstant::IsGameOver = true;
    GamePlayManager* flow = GamePlayManager::Instance.get();
    if (!flow) {
        log().error("Spawner: the level is won but there is no level flow to show the win");
        return;
    }
    flow->currentGameState = GameState::GameEnd;
    if (flow->GampePlayPanel) flow->GampePlayPanel->setActive(false);

    setText(flow->winAccuracy, flow->Accuracy());
    setText(flow->winHeadshot, flow->NumberOfHeadShotsHit);
    setText(flow->winKills, flow->NumberOfShotsHit);

    // Real time: the win panel must come up even while the game is held.
    engine()
        .tweens()
        .delayedCall(kWinPanelDelay,
                     [this] {
                         if (GamePlayManager* manager = GamePlayManager::Instance.get();
                             manager && manager->WinPanel) {
                             manager->WinPanel->setActive(true);
                         } else {
                             log().error("Spawner: no win panel to show");
                         }
                     })
        .link(*this);
}

}  // namespace bc
