#pragma once
// The headline of the win panel: it reports the completed level, brings back the menu and
// results music, and lights one bullet per level of the current block of ten, one after the
// other, so the player sees how far into the block they are. The bullet of the level just won
// gets its own picture.

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bc {

class GameWinPanel : public Component {
public:
    static constexpr float kBulletInterval = 0.2f;  // game time
    static constexpr int kLevelCompleteEvent = 2;
    static constexpr int kResultsMusic = 0;

    std::vector<Ref<GameObject>> BulletsLevelProgression;  // one per level of a block of ten
    std::string CurrentLevelSprite;  // the picture of the bullet of the level just won

    // Lights the bullets again from the first.
    void ShowBulletsLevelProgression();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine lightBullets();

    int levelIndex_ = 0;  // the level just won
    RoutineHandle bullets_;
};

}  // namespace bc
