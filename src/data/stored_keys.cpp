/*
 * Builds the list of declared int keys from a fixed table, two loops over enumerations and the
 * armory's entries, and searches that list by key. Nothing is kept between calls, so each lookup
 * builds the whole list again.
 */
#include "data/stored_keys.h"

#include "data/armory_keys.h"
#include "data/pack_type.h"
#include "data/stats_name.h"

namespace bc::stored {

namespace {

// A fixed key declared in the header joins the start-up check and the lookup only once it is
// listed here.
constexpr std::array kFixedInts{
    kCurrentLevel,    kLevelMultiplier,
    kProgression,     kCash,
    kZoomlvl,         kDamagelvl,
    kBoxes,           kXps,
    kPlayerLevel,     kGoldAdCounter,
    kDirtBike,        kPizzaGirl,
    kEnergyAdCounter, kEnergy,
    kRewardDayBonus,  kIsFireMode,
    kHealthKits,      kGrenade,
    kGirlSkinOwned,   kDamageLevelOwn,
    kZoomOwn,         kCoinsEarned,
    kGirlSkin,        kSpooderMan,
    kBasicItem,       kPreviousProgressionUnlocked,
};

}  // namespace

std::vector<StoredInt> AllStoredInts() {
    std::vector<StoredInt> all(kFixedInts.begin(), kFixedInts.end());
    for (int type = 0; type < kPackTypeCount; ++type) {
        const std::string_view key = AdCounterKey(static_cast<PackType>(type));
        // The two look packs count under the look flags, which are listed already.
        const bool listed = key == kDirtBike.key || key == kPizzaGirl.key;
        if (!key.empty() && !listed) all.push_back(Counter(key));
    }
    for (int stats = 0; stats < kStatsNameCount; ++stats) {
        const std::string_view key = StatsKey(static_cast<StatsName>(stats));
        if (!key.empty()) all.push_back(Counter(key));
    }
    all.insert(all.end(), kArmoryStoredInts.begin(), kArmoryStoredInts.end());
    return all;
}

std::optional<StoredInt> FindStoredInt(std::string_view key) {
    // The first match wins, so the fixed table's range takes precedence over later entries.
    for (const StoredInt& spec : AllStoredInts()) {
        // Returned by value because the list is a temporary that ends with the loop.
        if (spec.key == key) return spec;
    }
    return std::nullopt;
}

}  // namespace bc::stored
