#pragma once
// How an enemy moves; stored as an int in level content.

namespace bc {

enum class PlayerBehaviour {
    SmartFollow = 0,
    WaypointFollow = 1,
    SpiralMove = 2,
    SpiralMoveReverse = 3,
    BossFollow = 4
};

}  // namespace bc
