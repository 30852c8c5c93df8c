#include "level/level_captions.h"

#include <algorithm>
#include <limits>

#include "data/level_number.h"

namespace bc {

std::string gameplayLevelCaption(int levelIndex, int levelNumber) {
    if (IsBonusLevel(levelIndex)) return "Bonus Level";
    return "Level " + std::to_string(levelNumber);
}

std::string winLevelCaption(int levelNumber) {
    return "LEVEL " + std::to_string(levelNumber);
}

std::string failLevelCaption(int levelNumber) {
    return "LEVEL " + std::to_string(levelNumber) + " Failed";
}

int shotAccuracy(int shotsFired, int shotsHit) {
    if (shotsFired <= 0) return 0;
    // In floating point, as the panels have always shown it; the cast truncates toward zero.
    const double percent = static_cast<double>(shotsHit) * 100.0 / shotsFired;
    // Counts are scene settings: keep an absurd ratio from overflowing the conversion.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(percent, lowest, highest));
}

}  // namespace bc
