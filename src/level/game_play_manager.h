#pragma once
// Runs one level inside the scene that holds both the menu and every level: picks the level
// object from the stored level index, writes the level labels, keeps the game state, runs the
// fail step, offers a skip against a rewarded video and sends the player back to the menu. Every
// way out reloads "MainMenu" through the loader, so the next level is chosen afresh from the
// stored counters. The first manager of a scene is `Instance`; a second one is left alone.

#include <vector>

#include "level/game_state.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class GameObject;
class Loading;
class Text;

class GamePlayManager : public Component {
public:
    static inline Ref<GamePlayManager> Instance;

    GameState currentGameState = GameState::Playing;
    std::vector<Ref<GameObject>> Levels;  // level roots in index order, each with its sound
    int currentLvl = 0;
    int LvlNo = 0;
    Ref<Loading> loading;
    Ref<GameObject> GameFailPanel;
    Ref<GameObject> WinPanel;
    Ref<GameObject> GampePlayPanel;
    Ref<Text> InGameLevelTxt;
    Ref<Text> GameWinLevelTxt;
    Ref<Text> GameFailLevelTxt;
    int NumberOfShotsFired = 0;
    int NumberOfHeadShotsHit = 0;
    int NumberOfShotsHit = 0;
    Ref<Text> winAccuracy;
    Ref<Text> winHeadshot;
    Ref<Text> winKills;
    Ref<Text> failAccuracy;
    Ref<Text> failHeadshot;
    Ref<Text> failKills;
    bool isDead = false;
    bool Hasdone = false;  // a skip has been granted

    // Shows the level object at the level index modulo the number of levels.
    void LevelsOn();
    void TurnOffLevelSound();
    // The fail step: analytics, game over, fail statistics, fail panel.
    void Die();
    void pauseGame();
    void ResumeGame();
    // Skips the level against a rewarded video. Only the first watched video is granted.
    void ClickOnSkipLevel();
    void OnHomeBtnClick();
    void OnRestartBtnClick();
    void OnNextBtnClick();

    // The accuracy both result panels show, from the shot statistics.
    int Accuracy() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void showOnlyLevel(int index);
    void reloadMenu();
    void grantSkip();

    bool skipGranted_ = false;  // a watched skip video has been accepted
};

}  // namespace bc
