#pragma once
// The level-end judge. Whoever completes the level (the cash unloading, the rating panel, a scene
// event, the last enemy killed) only sets `IsAllDead`; the judge notices it on its next frame and
// processes the win once: the game state ends, the gameplay screen goes, the win statistics are
// written and the win panel comes up 0.5 s of real time later, so a held game (time scale 0)
// still reaches it. A completion while the fail panel is up waits until that panel has gone, so
// the player never gets both results. The first judge of a scene is `Instance`.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class Spawner : public Component {
public:
    static inline Ref<Spawner> Instance;

    // Real seconds between the win step and the win panel.
    static constexpr float kWinPanelDelay = 0.5f;
    static constexpr const char* kNextScene = "GamePlay";

    int currentLevel = 0;    // the level index modulo the number of level objects
    int KilEnemy = 0;        // enemies killed in this level
    bool IsAllDead = false;  // the level is complete

    // Counts one kill; the last enemy of the level completes it.
    void Killcounter();
    // Completes the level (for scene events).
    void LevelCompleteOnClick();
    void LoadNextScene();

    // Whether the win step has been processed.
    bool gameEndProcessed() const { return gameEnd; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void processWin();
    // Enemies of the level `currentLevel`; a level the table does not have counts none.
    int enemiesOfLevel() const;

    bool gameEnd = false;
    bool heldByFailPanel_ = false;  // the wait has been logged
};

}  // namespace bc
