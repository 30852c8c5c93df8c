#pragma once
// The level table shipped with the game: one record per level index with the reward paid for
// winning it. The profile carries it so that every scene reads the same table.

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace bc {

struct bl_LevelData {
    enum class EnemyType { None = 0 };
    enum class Waypoints { None = 0 };

    // Only the number of entries of a level's enemy list matters.
    struct EnemyData {};

    struct Level {
        std::string Title;
        std::string RewardSring;  // reward caption of the main menu
        int Reward = 0;           // cash paid for winning the level
        std::vector<EnemyData> _enemyData;
    };

    std::vector<Level> Levels;  // by level index 0 to 9
    std::vector<Template> Enemies;
};

}  // namespace bc
