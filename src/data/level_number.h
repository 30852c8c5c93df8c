#pragma once
// The stored level index picks one of ten level objects; the player sees a level number that
// keeps growing. These helpers hold the arithmetic in one place so that every screen and every
// analytics call agrees on it.

namespace bc {

inline constexpr int kLevelsPerRound = 10;

struct LevelCounters {
    int CurrentLevel = 0;
    int LevelMultiplier = 0;
};

// The number shown to the player and sent to analytics.
constexpr int LevelNumber(int currentLevel, int levelMultiplier) {
    return currentLevel + levelMultiplier + 1;
}
constexpr int LevelNumber(LevelCounters counters) {
    return LevelNumber(counters.CurrentLevel, counters.LevelMultiplier);
}

// The counters after a won or skipped level: the level number rises by exactly one, and the
// index wraps to 0 with the multiplier growing by 10.
constexpr LevelCounters NextLevelCounters(LevelCounters counters) {
    LevelCounters next{counters.CurrentLevel + 1, counters.LevelMultiplier};
    if (next.CurrentLevel >= kLevelsPerRound) {
        next.CurrentLevel = 0;
        next.LevelMultiplier += kLevelsPerRound;
    }
    return next;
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
