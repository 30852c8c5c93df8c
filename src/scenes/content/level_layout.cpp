/*
 * Adds up a level's pizzas and enemies afresh on each call, so the totals follow the lists; empty
 * lists give 0.
 */
#include "scenes/content/level_layout.h"

namespace bc::content {

int LevelLayout::pizzaCount() const {
    int total = 0;
    for (const auto& c : checkpoints) total += c.noOfItemBox;
    return total;
}

int LevelLayout::enemyCount() const {
    int total = 0;
    for (const auto& stretch : combat) total += static_cast<int>(stretch.enemies.size());
    return total;
}

}  // namespace bc::content
