#pragma once
// All of the game's authored content, loaded from one folder and checked as a whole:
//   settings.json levels.json progression.json weapons.json shop.json store.json skins.json
//   levels/01.json ... levels/10.json
// docs/content.md describes every file. Loading never throws and never stops at the first
// fault: it answers with the content, or with every fault it found and no content.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scenes/content/level_layout.h"
#include "scenes/content/level_table.h"
#include "scenes/content/progression.h"
#include "scenes/content/settings.h"
#include "scenes/content/shop.h"
#include "scenes/content/skins.h"
#include "scenes/content/store.h"
#include "scenes/content/weapons.h"

namespace bc::content {

struct Content {
    Settings settings;
    LevelTable levelTable;
    Progression progression;
    Weapons weapons;
    Shop shop;
    Store store;
    Skins skins;
    std::vector<LevelLayout> levels;  // ten, by level index
};

struct LoadResult {
    std::optional<Content> content;   // set exactly when there are no faults
    std::vector<std::string> faults;  // "content/levels/03.json: /checkpoints/2/...: ..."

    bool ok() const { return content.has_value(); }
};

// `dir` is the content folder; fault lines name files from the folder's own name on, as the
// user wrote it ("content/levels/03.json" for "content", "/srv/game/content" or "content/").
LoadResult loadContent(const std::filesystem::path& dir);

// The faults alone, for the content check command; empty when the content is sound.
std::vector<std::string> checkContent(const std::filesystem::path& dir);

}  // namespace bc::content
