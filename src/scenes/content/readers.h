#pragma once
// The readers of the individual content files. Each goes through its whole document, fills
// what is valid and records a fault line for everything that is not; the loader decides from
// the fault count whether a file can be relied on by the checks that span several files.

#include <optional>

#include "scenes/content/json_node.h"
#include "scenes/content/level_layout.h"
#include "scenes/content/level_table.h"
#include "scenes/content/progression.h"
#include "scenes/content/settings.h"
#include "scenes/content/shop.h"
#include "scenes/content/skins.h"
#include "scenes/content/store.h"
#include "scenes/content/weapons.h"

namespace bc::content {

void readSettings(const Node& root, Settings& out);
void readLevelTable(const Node& root, LevelTable& out);
void readSkins(const Node& root, Skins& out);
// With the skins known, the shop must have one entry per look.
void readShop(const Node& root, const Skins* skins, Shop& out);
void readProgression(const Node& root, Progression& out);
void readWeapons(const Node& root, Weapons& out);
void readStore(const Node& root, Store& out);

// What a level file is checked against from levels.json; values that levels.json could not
// give are absent and their checks are skipped (its own faults already say why).
struct LevelRules {
    int index = 0;
    std::optional<int> boxes;       // amountofBoxes[index]
    std::optional<int> enemyCount;  // entries of Levels[index]._enemyData
};
void readLevelLayout(const Node& root, const LevelRules& rules, LevelLayout& out);

}  // namespace bc::content
