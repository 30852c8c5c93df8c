#pragma once
// Every stored number the profile reads, with the range the game accepts for it. Reads go
// through the door of data/stored_value.h, so a value outside its range comes back as the
// default, written back and logged once. docs/platform.md explains each range; a new stored key
// gets its line here (or beside its owner, when its range depends on scene data) and there.
//
// Ceilings keep every sum the game forms from a stored value inside int: the level number and
// the next level's caption, the upgrade prices, the experience threshold.

#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "data/stored_value.h"

namespace bc::stored {

inline constexpr int kIntMax = std::numeric_limits<int>::max();

// The level number is index + multiplier + 1 and the bar's far end shows one more; a
// multiplier up to two billion keeps both inside int. A multiple of ten, as the multiplier is.
inline constexpr int kMaxLevelMultiplier = 2'000'000'000;
// Upgrade price is level × 10 + 40.
inline constexpr int kMaxUpgradeLevel = 200'000'000;
// The experience threshold is level × 124 + 100.
inline constexpr int kMaxPlayerLevel = 10'000'000;
// Three outfit steps; 4 means all three have been given.
inline constexpr int kLastProgressionStep = 4;

// ---- level counters and progression
inline constexpr StoredInt kCurrentLevel{"BrindlecourtCurrentLevel", 0, 0, 9};
inline constexpr StoredInt kLevelMultiplier{"BrindlecourtLevelMultiplier", 0, 0,
                                            kMaxLevelMultiplier};
inline constexpr StoredInt kProgression{"BrindlecourtProgression", 1, 1, kLastProgressionStep};

// ---- balance, upgrades, experience
inline constexpr StoredInt kCash{"Cash", 100, 0, kIntMax};
inline constexpr StoredInt kZoomlvl{"Zoomlvl", 5, 5, kMaxUpgradeLevel};
inline constexpr StoredInt kDamagelvl{"Damagelvl", 5, 5, kMaxUpgradeLevel};
inline constexpr StoredInt kBoxes{"Boxes", 1, 1, kMaxUpgradeLevel};
inline constexpr StoredInt kXps{"Xps", 1, 0, kIntMax};
inline constexpr StoredInt kPlayerLevel{"Level", 1, 1, kMaxPlayerLevel};
// The coins reward pays on the third video and starts again from 0.
inline constexpr StoredInt kGoldAdCounter{"GoldAdCounter", 0, 0, 2};

// ---- flags that double as the look packs' video counters
inline constexpr StoredInt kDirtBike{"DirtBike", 0, 0, kIntMax};
inline constexpr StoredInt kPizzaGirl{"PizzaGirl", 0, 0, kIntMax};

// ---- kept for the store and later screens
inline constexpr StoredInt kEnergyAdCounter{"EnergyAdCounter", 0, 0, kIntMax};
inline constexpr StoredInt kEnergy{"Energy", 8, 0, kIntMax};
inline constexpr StoredInt kRewardDayBonus{"RewardDayBonus", 0, 0, kIntMax};
inline constexpr StoredInt kIsFireMode{"IsFireMode", 1, 0, 1};
inline constexpr StoredInt kHealthKits{"HealthKits", 0, 0, kIntMax};
inline constexpr StoredInt kGrenade{"Grenade", 0, 0, kIntMax};
inline constexpr StoredInt kGirlSkinOwned{"GirlSkinss", 0, 0, 1};

// ---- the main menu's own upgrade keys, raised by 5 with each Damage or Zoom upgrade
inline constexpr StoredInt kDamageLevelOwn{"DamageLevel", 0, 0, kMaxUpgradeLevel};
inline constexpr StoredInt kZoomOwn{"Zoom", 0, 0, kMaxUpgradeLevel};

// ---- the outfit progression: the level count when the last outfit was given. Its ceiling
// depends on the levels played by now and is checked again where the bar reads it.
inline constexpr StoredInt kPreviousProgressionUnlocked{"PreviousProgressionUnlockedLevel", 0, 0,
                                                        kIntMax};

// ---- the old coin balance
inline constexpr StoredInt kCoinsEarned{"COINSEARNED", 0, 0, kIntMax};

// ---- rider looks (the bike's range depends on the scene's mesh list: see PlayerSkinController)
inline constexpr StoredInt kGirlSkin{"GirlSkin", 0, 0, 1};
inline constexpr StoredInt kSpooderMan{"SpooderMan", 0, 0, 1};
inline constexpr StoredInt kBasicItem{"EquippedBasicItem", 0, 0, 17};

// ---- volumes
inline constexpr StoredFloat kMusic{"Music", 0.3f, 0.0f, 1.0f};
inline constexpr StoredFloat kSoundEffect{"SoundEffect", 1.0f, 0.0f, 1.0f};

// A counter of the store packs or of the statistics: never negative.
constexpr StoredInt Counter(std::string_view key) {
    return {key, 0, 0, kIntMax};
}

// Every fixed-range int above, the store packs' video counters and the statistics: what the
// profile checks when the game starts, so a damaged value is repaired (and said) once, up
// front, even where nothing reads it for a while.
std::vector<StoredInt> AllStoredInts();
inline constexpr std::array kAllStoredFloats{kMusic, kSoundEffect};

// The declared range of a stored int key, if it has one.
std::optional<StoredInt> FindStoredInt(std::string_view key);

}  // namespace bc::stored
