#pragma once
// Where the current level stands: enemy guns aim only while Playing, and the level's end is
// GameEnd until the scene is reloaded.

namespace bc {

enum class GameState {
    Playing = 0,
    Pause = 1,
    GameEnd = 2,
};

}  // namespace bc
