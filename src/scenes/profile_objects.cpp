/*
 * Copies the loaded level table and store list into the `Controller` component's own types, on a
 * newly created object.
 */
#include "scenes/profile_objects.h"

#include "data/controller.h"
#include "scenes/content/content.h"

namespace bc::scenes {

namespace {

bl_LevelData levelDataFrom(const content::LevelTable& table) {
    bl_LevelData data;
    for (const auto& record : table.Levels) {
        bl_LevelData::Level level;
        level.Title = record.Title;
        level.RewardSring = record.RewardSring;
        level.Reward = record.Reward;
        // Only the number of enemies crosses over; the entries themselves keep the values `resize`
        // gives them.
        level._enemyData.resize(record._enemyData.size());
        data.Levels.push_back(std::move(level));
    }
    return data;
}

}  // namespace

std::vector<Pack> packsFrom(const content::Store& store) {
    std::vector<Pack> packs;
    for (const auto& p : store.Packs) {
        Pack pack;
        pack.Name = p.Name;
        pack.ID = p.ID;
        pack.Value = p.Value;
        pack.Price = p.Price;
        // Converted by number, not by name, so the store's values must follow the numbering of
        // `PriceType`, and `Type` below that of `PackType`.
        pack.PriceID = static_cast<PriceType>(static_cast<int>(p.PriceID));
        pack.Type = static_cast<PackType>(static_cast<int>(p.Type));
        packs.push_back(std::move(pack));
    }
    return packs;
}

void buildProfileObjects(Engine& engine, const content::Content& content) {
    GameObject& profile = engine.createObject("Controller");
    Controller& controller = profile.addComponent<Controller>();
    controller.levelData = levelDataFrom(content.levelTable);
    controller.Packs = packsFrom(content.store);
}

}  // namespace bc::scenes
