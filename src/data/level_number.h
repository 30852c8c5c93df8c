#pragma once
// The stored level index picks one of ten level objects; the player sees a level number that
// keeps growing. These helpers hold the arithmetic in one place so that every screen and every
// analytics call agrees on it.

#include <cstdint>
#include <limits>

namespace bc {

inline constexpr int kLevelsPerRound = 10;

struct LevelCounters {
    int CurrentLevel = 0;
    int LevelMultiplier = 0;
};

// The number shown to the player and sent to analytics, `currentLevel + levelMultiplier + 1`,
// plus `ahead` (the bar's far end names the next level). Held within int: stored counters are
// kept in range by their door, but a sum of two of them must not overflow even so.
constexpr int LevelNumber(int currentLevel, int levelMultiplier, int ahead = 0) {
    const int64_t number = static_cast<int64_t>(currentLevel) + levelMultiplier + 1 + ahead;
    if (number > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (number < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(number);
}
constexpr int LevelNumber(LevelCounters counters) {
    return LevelNumber(counters.CurrentLevel, counters.LevelMultiplier);
}

// The counters after a won or skipped level: the level number rises by exactly one, and the
// index wraps to 0 with the multiplier growing by 10.
constexpr LevelCounters NextLevelCounters(LevelCounters counters) {
    if (counters.CurrentLevel + 1 < kLevelsPerRound) {
        return {counters.CurrentLevel + 1, counters.LevelMultiplier};
    }
    // No room left for another round: the counters stay where they are.
    if (counters.LevelMultiplier > std::numeric_limits<int>::max() - kLevelsPerRound) {
        return counters;
    }
    return {0, counters.LevelMultiplier + kLevelsPerRound};
}

// Indices 3 and 7 are the bonus levels: cash pickups instead of deliveries.
constexpr bool IsBonusLevel(int currentLevel) {
    return currentLevel == 3 || currentLevel == 7;
}

// Whether a stored index can pick one of the ten per-level entries.
constexpr bool IsLevelIndex(int currentLevel) {
    return currentLevel >= 0 && currentLevel < kLevelsPerRound;
}

}  // namespace bc
