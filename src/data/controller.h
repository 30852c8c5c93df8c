#pragma once
// The player's persistent profile: balance, level counters, upgrades, experience, volumes, the
// store's ad counters and a few flags. It keeps nothing in memory; every read and write goes to
// the preference store, so a value written by one scene is what the next scene reads. It also
// carries the rewarded-video broker, so a pending request survives scene loads with the profile.
//
// The first profile becomes `Instance` and survives scene loads; a later copy destroys its own
// object. Other components call `Controller::Instance` without testing it: the profile lives on
// the first scene and exists before any menu or level runs.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/level_data.h"
#include "data/level_number.h"
#include "data/pack.h"
#include "data/pack_type.h"
#include "data/stats_name.h"
#include "data/stored_keys.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class PreferenceStore;

class Controller : public Component {
public:
    static inline Ref<Controller> Instance;

    // The game identifier: the prefix of the three level-counter keys.
    static constexpr std::string_view game = "Brindlecourt";

    // ---- preference keys
    static constexpr std::string_view kCurrentLevelKey = stored::kCurrentLevel.key;
    static constexpr std::string_view kLevelMultiplierKey = stored::kLevelMultiplier.key;
    static constexpr std::string_view kProgressionKey = stored::kProgression.key;
    static constexpr std::string_view kCashKey = stored::kCash.key;
    static constexpr std::string_view kZoomlvlKey = stored::kZoomlvl.key;
    static constexpr std::string_view kDamagelvlKey = stored::kDamagelvl.key;
    static constexpr std::string_view kBoxesKey = stored::kBoxes.key;
    static constexpr std::string_view kXpsKey = stored::kXps.key;
    static constexpr std::string_view kPlayerLevelKey = stored::kPlayerLevel.key;
    static constexpr std::string_view kGoldAdCounterKey = stored::kGoldAdCounter.key;
    static constexpr std::string_view kMusicKey = stored::kMusic.key;
    static constexpr std::string_view kSoundEffectKey = stored::kSoundEffect.key;
    static constexpr std::string_view kDirtBikeKey = stored::kDirtBike.key;
    static constexpr std::string_view kPizzaGirlKey = stored::kPizzaGirl.key;
    static constexpr std::string_view kEnergyAdCounterKey = stored::kEnergyAdCounter.key;
    static constexpr std::string_view kEnergyKey = stored::kEnergy.key;
    static constexpr std::string_view kRewardDayBonusKey = stored::kRewardDayBonus.key;
    static constexpr std::string_view kIsFireModeKey = stored::kIsFireMode.key;
    static constexpr std::string_view kHealthKitsKey = stored::kHealthKits.key;
    static constexpr std::string_view kGrenadeKey = stored::kGrenade.key;
    // The store's "pizza-girl skin owned" flag, set here when the look is obtained.
    static constexpr std::string_view kGirlSkinOwnedKey = stored::kGirlSkinOwned.key;
    static constexpr std::string_view kRewardedAdPlacementKey = "RewardedAdPlacement";

    // ---- scene settings and state
    bl_LevelData levelData;
    std::vector<Pack> Packs;
    int LevelUpFactor = 124;  // experience step per player level
    // The single pending rewarded-video callback. A new request replaces it; delivering an
    // outcome leaves it in place.
    std::function<void(bool)> customActionVideo;

    // ---- stored properties (missing keys read as the defaults noted)
    int CurrentLevel() const;  // 0
    void SetCurrentLevel(int value);
    int LevelMultiplier() const;  // 0
    void SetLevelMultiplier(int value);
    int Progression() const;  // 1
    void SetProgression(int value);
    int Cash() const;  // 100
    void SetCash(int value);
    int Zoomlvl() const;  // 5
    void SetZoomlvl(int value);
    int Damagelvl() const;  // 5
    void SetDamagelvl(int value);
    int Boxes() const;  // 1
    void SetBoxes(int value);
    int Xps() const;  // 1
    // Stores the experience; a value that reaches the current level's threshold raises the
    // player level, once per whole threshold contained (see controller.cpp).
    void SetXps(int value);
    int PlayerLevel() const;  // 1
    void SetPlayerLevel(int value);
    int GoldAdCounter() const;  // 0
    void SetGoldAdCounter(int value);
    bool isDirteBike() const;  // key "DirtBike", false
    void SetisDirteBike(bool value);
    bool isPizzaGirl() const;  // key "PizzaGirl", false
    void SetisPizzaGirl(bool value);
    int EnergyAdCounter() const;  // 0
    void SetEnergyAdCounter(int value);
    int Energy() const;  // 8
    void SetEnergy(int value);
    int RewardDayBonus() const;  // 0
    void SetRewardDayBonus(int value);
    bool IsFireMode() const;  // true
    void SetIsFireMode(bool value);
    int HealthKits() const;  // 0
    void SetHealthKits(int value);
    int Grenade() const;  // 0
    void SetGrenade(int value);

    float GetMusic() const;  // 0.3
    void SetMusic(float volume);
    float GetClickSound() const;  // 1.0
    void SetClickSound(float volume);

    // ---- derived values
    std::string GetCash() const;  // the balance with thousands separators
    std::string GetGold() const;  // the same balance: one currency pool
    int RequiredXps() const;      // PlayerLevel × LevelUpFactor + 100
    float LevelProgress() const;  // Xps / RequiredXps
    // Inserts "," between groups of three characters counted from the end: "1234567" gives
    // "1,234,567". No locale is involved.
    static std::string GetArrangeAmount(std::string_view amount);

    // ---- ad counters of the store packs; a type outside the enumeration reads 0 and is not
    // written
    int GetAdCounter(PackType type) const;
    void SetAdCounter(PackType type, int value);

    // ---- statistics: read, or add `value` to the stored counter
    int Stats(StatsName stats) const;
    void Stats(StatsName stats, int value);

    // ---- level counters (our helpers over CurrentLevel / LevelMultiplier)
    int LevelNumber() const;  // CurrentLevel + LevelMultiplier + 1
    // Moves to the next level after a win or a skip: the index rises by one and wraps 10 to 0
    // while the multiplier grows by 10. A damaged index that would stay outside 0 to 9 becomes 0.
    void AdvanceLevel();

    // ---- applying settings and special looks
    // Hands both stored volumes to the audio singleton, when it exists.
    void SetSettings();
    void OnDirtBike();
    void OnPizzaGirl();

    // ---- rewarded-video broker
    // Records the request (replacing any pending one), reports it to analytics and asks the
    // mediation ad manager to show a rewarded ad. The callback hears true once an ad manager
    // reports a watched ad; a missing manager or a failed ad leaves the request pending.
    void RewardedVideo(std::function<void(bool)> result, std::string placement);
    // Called by the ad managers when a rewarded ad completes.
    void ActionVideo(bool result);

    // ---- the one checked door for stored indices and counters (data/stored_value.h)
    // Reads an int that must lie in [min, max]. A stored value outside it (damaged or edited
    // data), or a key holding another type, is replaced by `defaultValue`, written back so every
    // later reader agrees, and reported in one log line naming the key. A missing key reads as
    // `defaultValue` and writes nothing. `defaultValue` must itself lie in the range.
    int ReadStoredInRange(std::string_view key, int defaultValue, int min, int max) const;
    // The same for an index into a table of `count` entries (0 to count - 1).
    int ReadStoredIndex(std::string_view key, int defaultValue, int count) const;
    // The same with the key's range declared once (data/stored_keys.h).
    int ReadStored(const StoredInt& spec) const;
    // Adds `delta` to a stored counter, held within its range; returns the new value.
    int AddToStored(const StoredInt& spec, int64_t delta);
    // Reads every key of data/stored_keys.h through the door: run once when the game starts.
    void RepairStoredValues();

    // ---- dialog shortcut: shows the main menu's dialog box when the menu exists. Defined with
    // the dialog box in src/menu/.
    void ShowDialog(std::string title, std::string msg, std::string buttonTitle,
                    std::function<void(bool)> buttonCall, bool showCoinsIcon);

protected:
    void Awake() override;

private:
    void writeInt(std::string_view key, int value);
    bool readFlag(const StoredInt& spec) const;
    void writeFlag(std::string_view key, bool value);
    void writeFloat(std::string_view key, float value);
    PreferenceStore* store() const;
};

}  // namespace bc
