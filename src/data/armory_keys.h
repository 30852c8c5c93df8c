#pragma once
// The armory's stored values, which the level's shooting controls read too: the equipped
// weapon under "EquipGun" (0-4), each weapon's upgrade level under "Gun" + index (0-9), the
// video unlock under "RewardedGunUnlocked_" + index (only weapon 4's is used), and the
// write-only "GunSelect" and "LauncherSelect".
//
// Weapons 0-2 are guns, 3-4 launchers (`GunsName`).

#include <array>
#include <string>
#include <string_view>

#include "data/controller.h"
#include "data/stored_value.h"

namespace bc {

enum class GunsName { RailGun = 0, Degterve = 1, Vickers = 2, RocketLauncher = 3, LauncherX = 4 };

inline constexpr int kWeaponCount = 5;
inline constexpr int kFirstLauncher = 3;   // 0-2 guns, 3-4 launchers
inline constexpr int kWeaponMaxLevel = 9;  // upgrade levels run 0 to 9
inline constexpr int kVideoUnlockedWeapon = 4;

inline constexpr std::string_view kEquipGunKey = "EquipGun";
inline constexpr std::string_view kGunSelectKey = "GunSelect";
inline constexpr std::string_view kLauncherSelectKey = "LauncherSelect";

namespace stored {
inline constexpr StoredInt kEquipGun{kEquipGunKey, 0, 0, kWeaponCount - 1};
inline constexpr std::array<StoredInt, kWeaponCount> kGunLevels{{
    {"Gun0", 0, 0, kWeaponMaxLevel},
    {"Gun1", 0, 0, kWeaponMaxLevel},
    {"Gun2", 0, 0, kWeaponMaxLevel},
    {"Gun3", 0, 0, kWeaponMaxLevel},
    {"Gun4", 0, 0, kWeaponMaxLevel},
}};
inline constexpr StoredInt kRewardedGunUnlocked4{"RewardedGunUnlocked_4", 0, 0, 1};
// The armory's keys that the game reads, for the profile's start-up check.
inline constexpr std::array kArmoryStoredInts{
    kEquipGun,     kGunLevels[0], kGunLevels[1],        kGunLevels[2],
    kGunLevels[3], kGunLevels[4], kRewardedGunUnlocked4};
}  // namespace stored

constexpr bool IsWeaponIndex(int index) {
    return index >= 0 && index < kWeaponCount;
}
constexpr bool IsLauncher(int index) {
    return index >= kFirstLauncher && index < kWeaponCount;
}

inline std::string GunLevelKey(int index) {
    return "Gun" + std::to_string(index);
}
inline std::string RewardedGunUnlockedKey(int index) {
    return "RewardedGunUnlocked_" + std::to_string(index);
}

// The weapon the next level shows; a stored index outside the five weapons is repaired to 0.
inline int EquippedWeapon(const Controller& profile) {
    return profile.ReadStored(stored::kEquipGun);
}
// A weapon's upgrade level; a stored value outside 0-9 is repaired to 0.
inline int StoredGunLevel(const Controller& profile, int index) {
    if (IsWeaponIndex(index))
        return profile.ReadStored(stored::kGunLevels[static_cast<size_t>(index)]);
    return profile.ReadStoredInRange(GunLevelKey(index), 0, 0, kWeaponMaxLevel);
}
// Whether the weapon's video unlock has been watched (stored 1); anything but 0 or 1 is
// repaired to 0.
inline bool RewardedGunUnlocked(const Controller& profile, int index) {
    return profile.ReadStoredInRange(RewardedGunUnlockedKey(index), 0, 0, 1) == 1;
}

}  // namespace bc
