/*
 * Turns profile calls into reads and writes of the preference store. Getters go through the
 * checked read, which can replace a bad stored value with its default, while plain setters store
 * exactly what they are given. Awake claims Instance and repairs the stored keys in one pass, so
 * it has to come before anything that relies on either. SetXps, AdvanceLevel and the two look
 * unlocks build on these accessors and change several keys in one call, each key by its own write.
 */
#include "data/controller.h"

#include <cstdint>
#include <limits>

#include "data/player_skin_controller.h"
#include "data/reference_manager.h"
#include "data/saturating.h"
#include "data/stored_value.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/game_analytics.h"
#include "services/stand_in_instances.h"

namespace bc {

// ---- lifetime

void Controller::Awake() {
    // Only the instance that wins this test repairs the store and starts analytics, so neither is
    // repeated when a later scene brings its own copy.
    if (keepFirst(Instance, *this)) {
        engine().dontDestroyOnLoad(gameObject());
        RepairStoredValues();
        if (auto* analytics = engine().service<GameAnalytics>()) analytics->initialize();
    } else {
        // The profile of the first scene stays; a copy brought by a later scene removes itself.
        engine().destroy(gameObject());
    }
    // Runs for a copy too, even though its object is being destroyed; the setting belongs to the
    // application, so setting it again changes nothing.
    engine().application().setSleepTimeout(Application::kNeverSleep);
}

// ---- store access

PreferenceStore* Controller::store() const {
    // Looked up on each call and possibly null, so a caller that uses the pointer directly has to
    // test it first.
    return engine().service<PreferenceStore>();
}

// Stores the value without a range check. An out-of-range number is accepted here and then
// replaced by the key's default on the next checked read, which is why SetXps and AdvanceLevel
// hold their results in range before calling this. Without a store the value is lost and only the
// log tells.
void Controller::writeInt(std::string_view key, int value) {
    if (auto* prefs = store()) {
        prefs->setInt(key, value);
    } else {
        log().error(str("profile: no preference store, '", key, "' not written"));
    }
}

int Controller::ReadStoredInRange(std::string_view key, int defaultValue, int min, int max) const {
    return ReadStoredInt(store(), log(), {key, defaultValue, min, max});
}

// A count of 10 gives the range 0 to 9. The count must be at least 1: with 0 the range would be 0
// to -1, and no default could lie inside it.
int Controller::ReadStoredIndex(std::string_view key, int defaultValue, int count) const {
    return ReadStoredInRange(key, defaultValue, 0, count - 1);
}

void Controller::RepairStoredValues() {
    // The results are dropped on purpose; the read itself writes the default back when a stored
    // value is damaged.
    for (const StoredInt& spec : stored::AllStoredInts()) ReadStored(spec);
    for (const StoredFloat& spec : stored::kAllStoredFloats) ReadStoredFloat(store(), log(), spec);
}

int Controller::ReadStored(const StoredInt& spec) const {
    return ReadStoredInt(store(), log(), spec);
}

int Controller::AddToStored(const StoredInt& spec, int64_t delta) {
    return AddToStoredInt(store(), log(), spec, delta);
}

// Only a stored 1 counts as true. A missing key takes the default of its spec, which is how
// IsFireMode can start out true while the look flags start out false.
bool Controller::readFlag(const StoredInt& spec) const {
    return ReadStored(spec) == 1;
}

void Controller::writeFlag(std::string_view key, bool value) {
    writeInt(key, value ? 1 : 0);
}

void Controller::writeFloat(std::string_view key, float value) {
    if (auto* prefs = store()) {
        prefs->setFloat(key, value);
    } else {
        log().error(str("profile: no preference store, '", key, "' not written"));
    }
}

// ---- stored properties

int Controller::CurrentLevel() const {
    return ReadStored(stored::kCurrentLevel);
}
void Controller::SetCurrentLevel(int value) {
    writeInt(kCurrentLevelKey, value);
}
int Controller::LevelMultiplier() const {
    return ReadStored(stored::kLevelMultiplier);
}
void Controller::SetLevelMultiplier(int value) {
    writeInt(kLevelMultiplierKey, value);
}
int Controller::Progression() const {
    return ReadStored(stored::kProgression);
}
void Controller::SetProgression(int value) {
    writeInt(kProgressionKey, value);
}
int Controller::Cash() const {
    return ReadStored(stored::kCash);
}
// Replaces the whole balance rather than adding to it. A caller that pays out by reading, adding
// and setting must guard the sum against overflow itself; AddToStored with the cash spec does the
// addition within the key's range.
void Controller::SetCash(int value) {
    writeInt(kCashKey, value);
}
int Controller::Zoomlvl() const {
    return ReadStored(stored::kZoomlvl);
}
void Controller::SetZoomlvl(int value) {
    writeInt(kZoomlvlKey, value);
}
int Controller::Damagelvl() const {
    return ReadStored(stored::kDamagelvl);
}
void Controller::SetDamagelvl(int value) {
    writeInt(kDamagelvlKey, value);
}
int Controller::Boxes() const {
    return ReadStored(stored::kBoxes);
}
void Controller::SetBoxes(int value) {
    writeInt(kBoxesKey, value);
}
int Controller::Xps() const {
    return ReadStored(stored::kXps);
}
int Controller::PlayerLevel() const {
    return ReadStored(stored::kPlayerLevel);
}
// Leaves the experience alone. The new level takes effect on the threshold the next time SetXps or
// RequiredXps computes it.
void Controller::SetPlayerLevel(int value) {
    writeInt(kPlayerLevelKey, value);
}
int Controller::GoldAdCounter() const {
    return ReadStored(stored::kGoldAdCounter);
}
void Controller::SetGoldAdCounter(int value) {
    writeInt(kGoldAdCounterKey, value);
}
bool Controller::isDirteBike() const {
    return readFlag(stored::kDirtBike);
}
// Writes the flag only; OnDirtBike is the call that also changes the model on screen.
void Controller::SetisDirteBike(bool value) {
    writeFlag(kDirtBikeKey, value);
}
bool Controller::isPizzaGirl() const {
    return readFlag(stored::kPizzaGirl);
}
void Controller::SetisPizzaGirl(bool value) {
    writeFlag(kPizzaGirlKey, value);
}
int Controller::EnergyAdCounter() const {
    return ReadStored(stored::kEnergyAdCounter);
}
void Controller::SetEnergyAdCounter(int value) {
    writeInt(kEnergyAdCounterKey, value);
}
int Controller::Energy() const {
    return ReadStored(stored::kEnergy);
}
void Controller::SetEnergy(int value) {
    writeInt(kEnergyKey, value);
}
int Controller::RewardDayBonus() const {
    return ReadStored(stored::kRewardDayBonus);
}
void Controller::SetRewardDayBonus(int value) {
    writeInt(kRewardDayBonusKey, value);
}
bool Controller::IsFireMode() const {
    return readFlag(stored::kIsFireMode);
}
void Controller::SetIsFireMode(bool value) {
    writeFlag(kIsFireModeKey, value);
}
int Controller::HealthKits() const {
    return ReadStored(stored::kHealthKits);
}
void Controller::SetHealthKits(int value) {
    writeInt(kHealthKitsKey, value);
}
int Controller::Grenade() const {
    return ReadStored(stored::kGrenade);
}
void Controller::SetGrenade(int value) {
    writeInt(kGrenadeKey, value);
}

float Controller::GetMusic() const {
    return ReadStoredFloat(store(), log(), stored::kMusic);
}
// Changes the stored volume only. SetSettings is what passes it on to the sound controller.
void Controller::SetMusic(float volume) {
    writeFloat(kMusicKey, volume);
}
float Controller::GetClickSound() const {
    return ReadStoredFloat(store(), log(), stored::kSoundEffect);
}
void Controller::SetClickSound(float volume) {
    writeFloat(kSoundEffectKey, volume);
}

// Experience. Reaching the threshold T of the stored player level subtracts T and raises the
// level by one, as often as T fits; every step subtracts the same T (the level is raised only
// after all the subtractions), so 500 at level 1 ends at level 3 with 52. The steps are taken
// in one division rather than one write each, so a huge value cannot exhaust the stack.
void Controller::SetXps(int value) {
    // The full value is stored first, so the early returns below leave it in place; only a
    // level-up overwrites it with the remainder.
    writeInt(kXpsKey, value);
    const int level = PlayerLevel();
    // Widened to 64 bits before multiplying, because a large stored level times the factor could
    // overflow int. Level 1 with the factor 124 gives 224.
    const int64_t threshold = static_cast<int64_t>(level) * LevelUpFactor + 100;
    if (value < threshold) return;
    if (threshold <= 0) {
        // A stored level that gives no positive threshold would level up for ever.
        log().warn(str("profile: player level ", level, " has no positive experience threshold;",
                       " experience stored without levelling up"));
        return;
    }
    // The threshold is positive and no larger than the value here, so there is at least one step
    // and the remainder lies between 0 and the threshold minus 1. For 500 against 224 that is 2
    // steps and 52 left.
    const int64_t steps = value / threshold;
    writeInt(kXpsKey, ClampToInt(value - steps * threshold));
    // The sum is 64-bit and is clamped to the highest storable level; a level above it would be
    // reset to the default on the next read.
    SetPlayerLevel(ClampToInt(level + steps, 1, stored::kMaxPlayerLevel));
}

// ---- derived values

std::string Controller::GetArrangeAmount(std::string_view amount) {
    std::string out;
    if (amount.empty()) return out;
    // A leading minus sign is not a digit of any group: "-100" stays "-100".
    size_t first = 0;
    if (amount.front() == '-') {
        out += '-';
        first = 1;
    }
    const std::string_view digits = amount.substr(first);
    // One separator per three digits is the most that can be added, so the string does not have to
    // grow again.
    out.reserve(amount.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t remaining = digits.size() - i;
        // A comma goes before a digit when a multiple of three digits remains, except at the very
        // start. For "1234567" that is at index 1 with 6 left and at index 4 with 3 left; "123"
        // gets none.
        if (i != 0 && remaining % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Controller::GetCash() const {
    return GetArrangeAmount(std::to_string(Cash()));
}
std::string Controller::GetGold() const {
    return GetArrangeAmount(std::to_string(Cash()));
}

// Must stay the same formula as the threshold in SetXps, or the bar would fill at a different
// point from where the level rises.
int Controller::RequiredXps() const {
    return ClampToInt(static_cast<int64_t>(PlayerLevel()) * LevelUpFactor + 100);
}

float Controller::LevelProgress() const {
    const int required = RequiredXps();
    if (required == 0) return 0;  // a damaged level must not turn the bar into NaN
    // Both sides are converted to float, as an integer division would give 0 for any partial
    // progress. After the example in SetXps, 52 experience at level 3 is 52 / 472, about 0.11.
    return static_cast<float>(Xps()) / static_cast<float>(required);
}

// ---- ad counters and statistics

int Controller::GetAdCounter(PackType type) const {
    const std::string_view key = AdCounterKey(type);
    // An empty key marks a type outside the enumeration. Stopping here keeps such a type from
    // reading or creating an entry under an empty name.
    if (key.empty()) {
        log().warn(str("profile: no ad counter for pack type ", static_cast<int>(type)));
        return 0;
    }
    return ReadStored(stored::Counter(key));
}

void Controller::SetAdCounter(PackType type, int value) {
    const std::string_view key = AdCounterKey(type);
    if (key.empty()) {
        log().warn(str("profile: no ad counter for pack type ", static_cast<int>(type),
                       "; nothing written"));
        return;
    }
    writeInt(key, value);
}

int Controller::Stats(StatsName stats) const {
    const std::string_view key = StatsKey(stats);
    if (key.empty()) {
        log().warn(str("profile: no statistic ", static_cast<int>(stats)));
        return 0;
    }
    return ReadStored(stored::Counter(key));
}

// Unlike SetAdCounter this adds to the stored number, so callers pass the increase and not the new
// total. The sum is held within the counter's range.
void Controller::Stats(StatsName stats, int value) {
    const std::string_view key = StatsKey(stats);
    if (key.empty()) {
        log().warn(str("profile: no statistic ", static_cast<int>(stats), "; nothing added"));
        return;
    }
    AddToStored(stored::Counter(key), value);
}

// ---- level counters

int Controller::LevelNumber() const {
    return bc::LevelNumber(CurrentLevel(), LevelMultiplier());
}

void Controller::AdvanceLevel() {
    // Both counters are read before either is written, since the next pair depends on the two
    // together. Index 9 with multiplier 20 is level 30; it becomes index 0 with multiplier 30,
    // which is level 31.
    const LevelCounters now{CurrentLevel(), LevelMultiplier()};
    const LevelCounters next = NextLevelCounters(now);
    if (next.LevelMultiplier > stored::kMaxLevelMultiplier) {
        // Two hundred million rounds in: the last level number there is. Staying on it keeps
        // the counters inside their stored range, where wrapping would reset them on next read.
        log().warn(
            str("profile: level number ", bc::LevelNumber(now), " is the last one; staying"));
        return;
    }
    SetCurrentLevel(next.CurrentLevel);
    SetLevelMultiplier(next.LevelMultiplier);
}

// ---- settings and special looks

void Controller::SetSettings() {
    // Reads both volumes afresh from the store, so it has to be called after the setters for a
    // change to reach the sound controller.
    ApplyVolumesToSoundController(engine(), GetMusic(), GetClickSound());
}

void Controller::OnDirtBike() {
    SetisDirteBike(true);
    // The flag is stored before the model is touched. If the scene has no skin controller, the
    // look still appears when a later PlayerChange reads the flag.
    PlayerSkinController::SetDirtBike(engine(), true);
    if (ReferenceManager::instance && ReferenceManager::instance->skinController) {
        ReferenceManager::instance->skinController->ChangeToDirtBikeSkin();
    }
}

void Controller::OnPizzaGirl() {
    SetisPizzaGirl(true);
    // Ownership and wearing are separate flags: this one marks the skin as owned, and the
    // SetGirlSkin call below makes it the look that PlayerChange applies.
    writeInt(kGirlSkinOwnedKey, 1);
    PlayerSkinController::SetGirlSkin(engine(), true);
    if (ReferenceManager::instance && ReferenceManager::instance->skinController) {
        ReferenceManager::instance->skinController->ChangeToGirlSkin();
    }
}

}  // namespace bc
