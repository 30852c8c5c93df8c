#include "data/controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/player_skin_controller.h"
#include "data/reference_manager.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/game_analytics.h"
#include "services/stand_in_instances.h"

namespace bc {

namespace {

int clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

// ---- lifetime

void Controller::Awake() {
    if (keepFirst(Instance, *this)) {
        engine().dontDestroyOnLoad(gameObject());
        if (auto* analytics = engine().service<GameAnalytics>()) analytics->initialize();
    } else {
        // The profile of the first scene stays; a copy brought by a later scene removes itself.
        engine().destroy(gameObject());
    }
    engine().application().setSleepTimeout(Application::kNeverSleep);
}

// ---- store access

PreferenceStore* Controller::store() const {
    return engine().service<PreferenceStore>();
}

int Controller::readInt(std::string_view key, int defaultValue) const {
    const auto* prefs = store();
    return prefs ? prefs->getInt(key, defaultValue) : defaultValue;
}

void Controller::writeInt(std::string_view key, int value) {
    if (auto* prefs = store()) {
        prefs->setInt(key, value);
    } else {
        log().error(str("profile: no preference store, '", key, "' not written"));
    }
}

int Controller::ReadStoredInRange(std::string_view key, int defaultValue, int min, int max) const {
    auto* prefs = store();
    if (!prefs) return defaultValue;
    const int stored = prefs->getInt(key, defaultValue);
    if (stored >= min && stored <= max) return stored;
    log().warn(str("profile: stored '", key, "' = ", stored, " is outside ", min, " to ", max,
                   "; repaired to ", defaultValue));
    prefs->setInt(key, defaultValue);
    return defaultValue;
}

int Controller::ReadStoredIndex(std::string_view key, int defaultValue, int count) const {
    return ReadStoredInRange(key, defaultValue, 0, count - 1);
}

bool Controller::readFlag(std::string_view key, bool defaultValue) const {
    return readInt(key, defaultValue ? 1 : 0) == 1;
}

void Controller::writeFlag(std::string_view key, bool value) {
    writeInt(key, value ? 1 : 0);
}

float Controller::readFloat(std::string_view key, float defaultValue) const {
    const auto* prefs = store();
    return prefs ? prefs->getFloat(key, defaultValue) : defaultValue;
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
    return readInt(kCurrentLevelKey, 0);
}
void Controller::SetCurrentLevel(int value) {
    writeInt(kCurrentLevelKey, value);
}
int Controller::LevelMultiplier() const {
    return readInt(kLevelMultiplierKey, 0);
}
void Controller::SetLevelMultiplier(int value) {
    writeInt(kLevelMultiplierKey, value);
}
int Controller::Progression() const {
    return readInt(kProgressionKey, 1);
}
void Controller::SetProgression(int value) {
    writeInt(kProgressionKey, value);
}
int Controller::Cash() const {
    return readInt(kCashKey, 100);
}
void Controller::SetCash(int value) {
    writeInt(kCashKey, value);
}
int Controller::Zoomlvl() const {
    return readInt(kZoomlvlKey, 5);
}
void Controller::SetZoomlvl(int value) {
    writeInt(kZoomlvlKey, value);
}
int Controller::Damagelvl() const {
    return readInt(kDamagelvlKey, 5);
}
void Controller::SetDamagelvl(int value) {
    writeInt(kDamagelvlKey, value);
}
int Controller::Boxes() const {
    return readInt(kBoxesKey, 1);
}
void Controller::SetBoxes(int value) {
    writeInt(kBoxesKey, value);
}
int Controller::Xps() const {
    return readInt(kXpsKey, 1);
}
int Controller::PlayerLevel() const {
    return readInt(kPlayerLevelKey, 1);
}
void Controller::SetPlayerLevel(int value) {
    writeInt(kPlayerLevelKey, value);
}
int Controller::GoldAdCounter() const {
    return readInt(kGoldAdCounterKey, 0);
}
void Controller::SetGoldAdCounter(int value) {
    writeInt(kGoldAdCounterKey, value);
}
bool Controller::isDirteBike() const {
    return readFlag(kDirtBikeKey, false);
}
void Controller::SetisDirteBike(bool value) {
    writeFlag(kDirtBikeKey, value);
}
bool Controller::isPizzaGirl() const {
    return readFlag(kPizzaGirlKey, false);
}
void Controller::SetisPizzaGirl(bool value) {
    writeFlag(kPizzaGirlKey, value);
}
int Controller::EnergyAdCounter() const {
    return readInt(kEnergyAdCounterKey, 0);
}
void Controller::SetEnergyAdCounter(int value) {
    writeInt(kEnergyAdCounterKey, value);
}
int Controller::Energy() const {
    return readInt(kEnergyKey, 8);
}
void Controller::SetEnergy(int value) {
    writeInt(kEnergyKey, value);
}
int Controller::RewardDayBonus() const {
    return readInt(kRewardDayBonusKey, 0);
}
void Controller::SetRewardDayBonus(int value) {
    writeInt(kRewardDayBonusKey, value);
}
bool Controller::IsFireMode() const {
    return readFlag(kIsFireModeKey, true);
}
void Controller::SetIsFireMode(bool value) {
    writeFlag(kIsFireModeKey, value);
}
int Controller::HealthKits() const {
    return readInt(kHealthKitsKey, 0);
}
void Controller::SetHealthKits(int value) {
    writeInt(kHealthKitsKey, value);
}
int Controller::Grenade() const {
    return readInt(kGrenadeKey, 0);
}
void Controller::SetGrenade(int value) {
    writeInt(kGrenadeKey, value);
}

float Controller::GetMusic() const {
    return readFloat(kMusicKey, 0.3f);
}
void Controller::SetMusic(float volume) {
    writeFloat(kMusicKey, volume);
}
float Controller::GetClickSound() const {
    return readFloat(kSoundEffectKey, 1.0f);
}
void Controller::SetClickSound(float volume) {
    writeFloat(kSoundEffectKey, volume);
}

// Experience. Reaching the threshold T of the stored player level subtracts T and raises the
// level by one, as often as T fits; every step subtracts the same T (the level is raised only
// after all the subtractions), so 500 at level 1 ends at level 3 with 52. The steps are taken
// in one division rather than one write each, so a huge value cannot exhaust the stack.
void Controller::SetXps(int value) {
    writeInt(kXpsKey, value);
    const int level = PlayerLevel();
    const int64_t threshold = static_cast<int64_t>(level) * LevelUpFactor + 100;
    if (value < threshold) return;
    if (threshold <= 0) {
        // A stored level that gives no positive threshold would level up for ever.
        log().warn(str("profile: player level ", level, " has no positive experience threshold;",
                       " experience stored without levelling up"));
        return;
    }
    const int64_t steps = value / threshold;
    writeInt(kXpsKey, clampToInt(value - steps * threshold));
    SetPlayerLevel(clampToInt(level + steps));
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
    out.reserve(amount.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t remaining = digits.size() - i;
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

int Controller::RequiredXps() const {
    return clampToInt(static_cast<int64_t>(PlayerLevel()) * LevelUpFactor + 100);
}

float Controller::LevelProgress() const {
    const int required = RequiredXps();
    if (required == 0) return 0;  // a damaged level must not turn the bar into NaN
    return static_cast<float>(Xps()) / static_cast<float>(required);
}

// ---- ad counters and statistics

int Controller::GetAdCounter(PackType type) const {
    const std::string_view key = AdCounterKey(type);
    if (key.empty()) {
        log().warn(str("profile: no ad counter for pack type ", static_cast<int>(type)));
        return 0;
    }
    return readInt(key, 0);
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
    return readInt(key, 0);
}

void Controller::Stats(StatsName stats, int value) {
    const std::string_view key = StatsKey(stats);
    if (key.empty()) {
        log().warn(str("profile: no statistic ", static_cast<int>(stats), "; nothing added"));
        return;
    }
    writeInt(key, clampToInt(static_cast<int64_t>(readInt(key, 0)) + value));
}

// ---- level counters

int Controller::LevelNumber() const {
    return bc::LevelNumber(CurrentLevel(), LevelMultiplier());
}

void Controller::AdvanceLevel() {
    LevelCounters next = NextLevelCounters({CurrentLevel(), LevelMultiplier()});
    if (!IsLevelIndex(next.CurrentLevel)) {
        // Only a damaged negative index gets here; anything of 10 or more already wrapped.
        log().warn(str("profile: level index ", next.CurrentLevel,
                       " after advancing is not one of 0 to 9; using 0"));
        next.CurrentLevel = 0;
    }
    SetCurrentLevel(next.CurrentLevel);
    SetLevelMultiplier(next.LevelMultiplier);
}

// ---- settings and special looks

void Controller::SetSettings() {
    ApplyVolumesToSoundController(engine(), GetMusic(), GetClickSound());
}

void Controller::OnDirtBike() {
    SetisDirteBike(true);
    PlayerSkinController::SetDirtBike(engine(), true);
    if (ReferenceManager::instance && ReferenceManager::instance->skinController) {
        ReferenceManager::instance->skinController->ChangeToDirtBikeSkin();
    }
}

void Controller::OnPizzaGirl() {
    SetisPizzaGirl(true);
    writeInt(kGirlSkinOwnedKey, 1);
    PlayerSkinController::SetGirlSkin(engine(), true);
    if (ReferenceManager::instance && ReferenceManager::instance->skinController) {
        ReferenceManager::instance->skinController->ChangeToGirlSkin();
    }
}

}  // namespace bc
