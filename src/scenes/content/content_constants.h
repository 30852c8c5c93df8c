#pragma once
// Counts and indices that the game's code fixes and the content has to fit: ten levels with two
// bonus levels among them, 18 rider skins ahead of the bikes, five weapons with ten upgrade
// levels. The loader checks the content against these, so a table one entry short is reported
// when the content is checked, not when a player reaches the missing entry.

namespace bc::content {

inline constexpr int kLevelCount = 10;
inline constexpr int kRiderSkinCount = 18;
// Position of the first bike among the rider looks; also the default equipped bike.
inline constexpr int kFirstBikeIndex = kRiderSkinCount;
inline constexpr int kDefaultRiderSkin = 0;
inline constexpr int kDefaultBike = kFirstBikeIndex;

inline constexpr int kWeaponCount = 5;
inline constexpr int kGunCount = 3;  // weapons 0-2 are guns, 3-4 launchers
// Upgrade levels run 0 to 9; each of 0 to 8 has a price for the next level.
inline constexpr int kUpgradePriceCount = 9;

// Progression steps 1 to 3 each give an outfit; step 4 means all three are given. The hat of
// step s is hat s - 1, so four hats cover every step.
inline constexpr int kProgressionHatCount = 4;

constexpr bool isBonusLevel(int levelIndex) {
    return levelIndex == 3 || levelIndex == 7;
}

}  // namespace bc::content
