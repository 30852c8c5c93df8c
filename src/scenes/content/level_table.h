#pragma once
// levels.json: the level data asset (one record per level index) and the per-level tables
// that components hold, indexed by the level index 0 to 9, plus the rider's speed tuning.

#include <string>
#include <vector>

namespace bc::content {

// An enemy entry of a level record; only how many there are matters.
struct EnemyData {};

struct LevelRecord {
    std::string Title;        // not shown by the game; names the level for its authors
    std::string RewardSring;  // reward caption of the main menu
    int Reward = 0;           // cash paid for winning the level
    std::vector<EnemyData> _enemyData;
};

// The speed tuning of the rider (the speed settings component).
struct RiderTuning {
    float maxSpeed = 10;
    float playerSpeedIncreaseTime = 50;
    float playerSpeedDecreaseTime = 5;
};

struct LevelTable {
    std::vector<LevelRecord> Levels;  // ten records
    std::vector<int> amountofBoxes;   // ten entries: pizza boxes the rider starts with
    std::vector<int> barSpaces;       // ten entries: spacing of the progress bar's slots
    RiderTuning rider;
    float projectileSpeed = 5;  // the thrown pizza's flight speed, units per second
};

}  // namespace bc::content
