/*
 * Checks which level indices count as bonus levels, and that repeated advancing keeps the index
 * valid.
 */
#include "data/level_number.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

TEST(LevelNumber, OnlyIndicesThreeAndSevenAreBonusLevels) {
    for (int index = 0; index < kLevelsPerRound; ++index) {
        EXPECT_EQ(IsBonusLevel(index), index == 3 || index == 7) << index;
    }
}

TEST(LevelNumber, TenAdvancesFromAnyIndexAddTenToTheNumber) {
    for (int start = 0; start < kLevelsPerRound; ++start) {
        LevelCounters c{start, 20};
        const int before = LevelNumber(c);
        for (int i = 0; i < 10; ++i) {
            c = NextLevelCounters(c);
            EXPECT_TRUE(IsLevelIndex(c.CurrentLevel));
        }
        EXPECT_EQ(LevelNumber(c), before + 10);
        // The index is back where it began, so the gain of ten has to come from the rest of the
        // counters.
        EXPECT_EQ(c.CurrentLevel, start);
    }
}

}  // namespace
}  // namespace bc
