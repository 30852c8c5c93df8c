/*
 * Checks the stored player profile: the key each value lives under, what it reads as when missing,
 * out of range or of the wrong type, and how experience, levels and cash add up. The tests work
 * from two sides, through `profile` and directly on the store in `prefs`, so a value written by
 * one can be checked by the other. Damaged values are mended on reading, not on writing, so a test
 * stores the bad value first and reads it before looking at the store or the log. `logLines` shows
 * how often a repair was reported.
 */
#include "data/controller.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>

#include "audio/sound_controller.h"
#include "data/player_skin_controller.h"
#include "data/prefs_manager.h"
#include "data/profile_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/preference_store.h"
#include "scenes/audio_objects.h"

namespace bc::test {
namespace {

class ControllerTest : public ProfileFixture {
protected:
    Controller& profile = makeProfile();
};

// Every int property: its key, its default on a fresh profile, and that a write (a value inside
// the key's range) lands under that key unchanged.
struct IntProperty {
    const char* key;
    int defaultValue;
    int written;
    std::function<int(const Controller&)> get;
    std::function<void(Controller&, int)> set;
};

TEST_F(ControllerTest, IntPropertiesReadTheirDefaultsAndWriteTheirKeys) {
    // All rows share one profile, so a write must not disturb a later row. Writing 7 to Xps stays
    // below the 224 that level 1 needs, so Level still has its default of 1 when its row comes.
    const IntProperty properties[] = {
        {"BrindlecourtCurrentLevel", 0, 7, &Controller::CurrentLevel, &Controller::SetCurrentLevel},
        {"BrindlecourtLevelMultiplier", 0, 70, &Controller::LevelMultiplier,
         &Controller::SetLevelMultiplier},
        {"BrindlecourtProgression", 1, 3, &Controller::Progression, &Controller::SetProgression},
        {"Cash", 100, 7, &Controller::Cash, &Controller::SetCash},
        {"Zoomlvl", 5, 15, &Controller::Zoomlvl, &Controller::SetZoomlvl},
        {"Damagelvl", 5, 15, &Controller::Damagelvl, &Controller::SetDamagelvl},
        {"Boxes", 1, 7, &Controller::Boxes, &Controller::SetBoxes},
        {"Xps", 1, 7, &Controller::Xps, &Controller::SetXps},
        {"Level", 1, 7, &Controller::PlayerLevel, &Controller::SetPlayerLevel},
        {"GoldAdCounter", 0, 2, &Controller::GoldAdCounter, &Controller::SetGoldAdCounter},
        {"EnergyAdCounter", 0, 7, &Controller::EnergyAdCounter, &Controller::SetEnergyAdCounter},
        {"Energy", 8, 7, &Controller::Energy, &Controller::SetEnergy},
        {"RewardDayBonus", 0, 7, &Controller::RewardDayBonus, &Controller::SetRewardDayBonus},
        {"HealthKits", 0, 7, &Controller::HealthKits, &Controller::SetHealthKits},
        {"Grenade", 0, 7, &Controller::Grenade, &Controller::SetGrenade},
    };
    // Emptied after the profile was created, so the defaults below are read from missing keys
    // whatever creating it may have stored.
    prefs.deleteAll();
    for (const auto& p : properties) {
        SCOPED_TRACE(p.key);
        EXPECT_EQ(p.get(profile), p.defaultValue);
        p.set(profile, p.written);
        EXPECT_EQ(prefs.getInt(p.key, -1), p.written);
        EXPECT_EQ(p.get(profile), p.written);
    }
    for (const char* key :
         {"BrindlecourtCurrentLevel", "BrindlecourtLevelMultiplier", "BrindlecourtProgression"}) {
        // `rfind` from position 0 finds the prefix only at the very start, so these three keys
        // must begin with `Controller::game`.
        EXPECT_EQ(std::string(key).rfind(Controller::game, 0), 0u) << key;
    }
}

TEST_F(ControllerTest, FreshProfileShowsTheStartingValues) {
    EXPECT_EQ(profile.GetCash(), "100");
    EXPECT_EQ(profile.LevelNumber(), 1);
    EXPECT_FLOAT_EQ(profile.GetMusic(), 0.3f);
    EXPECT_FLOAT_EQ(profile.GetClickSound(), 1.0f);
    EXPECT_FALSE(profile.isDirteBike());
    EXPECT_FALSE(profile.isPizzaGirl());
    EXPECT_TRUE(profile.IsFireMode());
    EXPECT_EQ(profile.RequiredXps(), 224);
    // Reading writes nothing.
    EXPECT_FALSE(prefs.hasKey("Cash"));
    EXPECT_FALSE(prefs.hasKey("Music"));
}

TEST_F(ControllerTest, VolumesAreFloatsUnderTheirKeys) {
    profile.SetMusic(0.75f);
    profile.SetClickSound(0.25f);
    EXPECT_FLOAT_EQ(prefs.getFloat("Music", -1), 0.75f);
    EXPECT_FLOAT_EQ(prefs.getFloat("SoundEffect", -1), 0.25f);
    EXPECT_FLOAT_EQ(profile.GetMusic(), 0.75f);
    EXPECT_FLOAT_EQ(profile.GetClickSound(), 0.25f);
}

TEST_F(ControllerTest, FlagsReadTrueOnlyForOneAndWriteOneOrZero) {
    struct Flag {
        const char* key;
        std::function<bool(const Controller&)> get;
        std::function<void(Controller&, bool)> set;
        bool readOfTwo;  // 2 is a video count for the look flags, damage for the fire mode
    };
    const Flag flags[] = {
        {"DirtBike", &Controller::isDirteBike, &Controller::SetisDirteBike, false},
        {"PizzaGirl", &Controller::isPizzaGirl, &Controller::SetisPizzaGirl, false},
        {"IsFireMode", &Controller::IsFireMode, &Controller::SetIsFireMode, true},
    };
    for (const auto& f : flags) {
        SCOPED_TRACE(f.key);
        f.set(profile, true);
        EXPECT_EQ(prefs.getInt(f.key, -1), 1);
        EXPECT_TRUE(f.get(profile));
        f.set(profile, false);
        EXPECT_EQ(prefs.getInt(f.key, -1), 0);
        EXPECT_FALSE(f.get(profile));
        // The look flags share their keys with the video counters, where 2 is a valid count, so it
        // stays and reads as false. For the fire mode 2 is damage, so it is replaced by the
        // default, which is true.
        prefs.setInt(f.key, 2);  // only exactly 1 is true; out of range reads the default
        EXPECT_EQ(f.get(profile), f.readOfTwo);
    }
}

// ---- experience

struct XpsCase {
    int level;
    int startXps;
    int write;  // the value handed to SetXps
    int expectXps;
    int expectLevel;
};

class XpsWriteRule : public ControllerTest, public ::testing::WithParamInterface<XpsCase> {};

TEST_P(XpsWriteRule, SubtractsTheCurrentThresholdOncePerWholeMultiple) {
    const XpsCase c = GetParam();
    profile.SetPlayerLevel(c.level);
    // Written straight to the store, because `SetXps` would apply the level-up rule to the
    // starting value too.
    prefs.setInt("Xps", c.startXps);
    // The value is the new total, not an amount to add: the first row starts at 220, writes 229
    // and keeps 229 - 224 = 5.
    profile.SetXps(c.write);
    EXPECT_EQ(profile.Xps(), c.expectXps);
    EXPECT_EQ(profile.PlayerLevel(), c.expectLevel);
}

// The threshold of the starting level holds for the whole write, even when several levels are
// gained. In the second row 500 - 224 - 224 = 52 takes level 1 to 3, although level 2 by itself
// needs 348. In the sixth, 3 × 472 + 1 takes level 3 to 6 and leaves 1.
INSTANTIATE_TEST_SUITE_P(
    Table, XpsWriteRule,
    ::testing::Values(XpsCase{1, 220, 220 + 9, 5, 2},  // 229 reaches 224
                      XpsCase{1, 0, 500, 52, 3},       // 276, then 52: the same 224 twice
                      XpsCase{1, 0, 223, 223, 1},      // just below
                      XpsCase{1, 0, 224, 0, 2},        // exactly the threshold
                      XpsCase{2, 0, 348, 0, 3},        // level 2 needs 348
                      XpsCase{3, 0, 472 * 3 + 1, 1, 6},
                      XpsCase{1, 0, -20, 1, 1}));  // negative: repaired on the next read

TEST_F(ControllerTest, HugeExperienceLevelsUpWithoutExhaustingTheStack) {
    profile.SetXps(INT_MAX);
    // 2147483647 is 9586980 × 224 + 127, so 127 experience is left and the level ends at 9586981.
    // Taking one threshold per nested call would need that many calls.
    EXPECT_EQ(profile.Xps(), INT_MAX % 224);
    EXPECT_EQ(profile.PlayerLevel(), 1 + INT_MAX / 224);
}

TEST_F(ControllerTest, DamagedPlayerLevelIsRepairedBeforeItSetsTheThreshold) {
    profile.SetPlayerLevel(-5);  // threshold -5 × 124 + 100 would be negative
    profile.SetXps(230);
    // The level reads as 1, so the threshold is 224: 230 - 224 = 6 and level 2.
    EXPECT_EQ(profile.Xps(), 6);
    EXPECT_EQ(profile.PlayerLevel(), 2);
    EXPECT_EQ(logLines.count("'Level' = -5"), 1);
}

TEST_F(ControllerTest, ExperienceAtTheTopLevelStaysThere) {
    // At the highest level there is nowhere to rise to, yet the write must leave values that a
    // later read accepts; the log check shows that none had to be repaired.
    profile.SetPlayerLevel(stored::kMaxPlayerLevel);
    profile.SetXps(INT_MAX);
    EXPECT_EQ(profile.PlayerLevel(), stored::kMaxPlayerLevel);
    EXPECT_GE(profile.Xps(), 0);
    EXPECT_EQ(logLines.count("is outside"), 0);
}

TEST_F(ControllerTest, RequiredXpsAndProgressFollowTheCurve) {
    // The curve is level × 124 + 100: 224, 348 and 472.
    for (auto [level, required] : {std::pair{1, 224}, {2, 348}, {3, 472}}) {
        profile.SetPlayerLevel(level);
        EXPECT_EQ(profile.RequiredXps(), required);
    }
    profile.SetPlayerLevel(1);
    prefs.setInt("Xps", 112);
    EXPECT_FLOAT_EQ(profile.LevelProgress(), 0.5f);
}

// ---- formatting

TEST_F(ControllerTest, ArrangeAmountGroupsThousandsWithCommas) {
    // The sign is not a digit to be grouped: -100 stays as it is, while counting the minus as a
    // fourth character would give -,100. Grouping starts from the right, so 1234567 becomes
    // 1,234,567, and an empty text stays empty.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"7", "7"},
                                                         {"100", "100"},
                                                         {"1000", "1,000"},
                                                         {"100000", "100,000"},
                                                         {"1234567", "1,234,567"},
                                                         {"-100", "-100"},
                                                         {"-1000", "-1,000"},
                                                         {"12", "12"}};
    for (auto [in, out] : cases) EXPECT_EQ(Controller::GetArrangeAmount(in), out) << in;
}

TEST_F(ControllerTest, CashAndGoldTextsFormatTheOneBalance) {
    profile.SetCash(1234567);
    EXPECT_EQ(profile.GetCash(), "1,234,567");
    EXPECT_EQ(profile.GetGold(), "1,234,567");
}

// ---- ad counters and statistics

TEST_F(ControllerTest, AdCountersUseOneKeyPerPackType) {
    // The two look packs use their flag's key, without the `_AdCounter` ending of the others.
    const std::pair<PackType, const char*> cases[] = {
        {PackType::Gold_1, "Gold_1_AdCounter"}, {PackType::Gold_6, "Gold_6_AdCounter"},
        {PackType::Cash_1, "Cash_1_AdCounter"}, {PackType::Cash_6, "Cash_6_AdCounter"},
        {PackType::DirtBike, "DirtBike"},       {PackType::PizzaGirl, "PizzaGirl"}};
    int value = 1;
    for (auto [type, key] : cases) {
        SCOPED_TRACE(key);
        // Read before the pack's own write: if two packs shared a key, the second would find the
        // first one's count here and not 0.
        EXPECT_EQ(profile.GetAdCounter(type), 0);
        profile.SetAdCounter(type, ++value);
        EXPECT_EQ(prefs.getInt(key, -1), value);
        EXPECT_EQ(profile.GetAdCounter(type), value);
    }
}

TEST_F(ControllerTest, AdCounterOutsideThePackTypesReadsZeroAndWritesNothing) {
    for (int raw : {14, -1, 1000}) {
        const auto type = static_cast<PackType>(raw);
        // A made-up key would raise the number of stored entries, so the count before and after
        // shows whether anything was added.
        const auto before = prefs.snapshot().size();
        EXPECT_EQ(profile.GetAdCounter(type), 0);
        profile.SetAdCounter(type, 5);
        EXPECT_EQ(prefs.snapshot().size(), before) << raw;
    }
}

TEST_F(ControllerTest, DirtBikeFlagAndItsAdCounterShareOneKey) {
    // The flag's 1 is at the same time an ad count of 1, and the skin controller follows the same
    // key, so clearing the counter below takes the bike away in both places.
    profile.OnDirtBike();
    EXPECT_EQ(profile.GetAdCounter(PackType::DirtBike), 1);
    EXPECT_TRUE(PlayerSkinController::DirtBike(engine));

    profile.SetAdCounter(PackType::DirtBike, 0);
    EXPECT_FALSE(profile.isDirteBike());
    EXPECT_FALSE(PlayerSkinController::DirtBike(engine));
}

TEST_F(ControllerTest, PizzaGirlSetsTheProfileStoreAndLookFlags) {
    profile.OnPizzaGirl();
    EXPECT_EQ(prefs.getInt("PizzaGirl", -1), 1);
    EXPECT_EQ(prefs.getInt("GirlSkinss", -1), 1);
    EXPECT_EQ(prefs.getInt("GirlSkin", -1), 1);
    EXPECT_EQ(profile.GetAdCounter(PackType::PizzaGirl), 1);
}

TEST_F(ControllerTest, StatsAddToTheCounterNamedAfterTheValue) {
    profile.Stats(StatsName::Kills, 3);
    // The second argument is an amount to add, so two calls of 3 make 6; the form with one
    // argument only reads.
    profile.Stats(StatsName::Kills, 3);
    EXPECT_EQ(prefs.getInt("Kills", -1), 6);
    EXPECT_EQ(profile.Stats(StatsName::Kills), 6);
    profile.Stats(StatsName::DoubleKills, 2);
    EXPECT_EQ(prefs.getInt("DoubleKills", -1), 2);

    prefs.setInt("Battles", INT_MAX);
    profile.Stats(StatsName::Battles, 10);  // saturates instead of wrapping negative
    EXPECT_EQ(profile.Stats(StatsName::Battles), INT_MAX);

    const auto before = prefs.snapshot().size();
    profile.Stats(static_cast<StatsName>(13), 1);
    EXPECT_EQ(profile.Stats(static_cast<StatsName>(-1)), 0);
    EXPECT_EQ(prefs.snapshot().size(), before);
}

// ---- level counters

TEST_F(ControllerTest, AdvancingRaisesTheLevelNumberByOneAndWrapsIndexNine) {
    struct Case {
        int index, multiplier, number, nextIndex, nextMultiplier;
    };
    // The number shown is index + multiplier + 1. With index 9 and multiplier 10 that is 20;
    // advancing wraps the index to 0 and raises the multiplier by 10 to 20, so the next number is
    // 21. In the last row the multiplier cannot rise further, so both counters stay.
    const Case cases[] = {{0, 0, 1, 1, 0},
                          {9, 0, 10, 0, 10},
                          {4, 10, 15, 5, 10},
                          {9, 10, 20, 0, 20},
                          {12, 0, 1, 1, 0},  // a damaged index reads as 0
                          {-7, 0, 1, 1, 0},
                          // The last round there is: the counters stay rather than wrap
                          {9, stored::kMaxLevelMultiplier, stored::kMaxLevelMultiplier + 10, 9,
                           stored::kMaxLevelMultiplier}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        profile.SetCurrentLevel(c.index);
        profile.SetLevelMultiplier(c.multiplier);
        EXPECT_EQ(profile.LevelNumber(), c.number);
        profile.AdvanceLevel();
        EXPECT_EQ(profile.CurrentLevel(), c.nextIndex);
        EXPECT_EQ(profile.LevelMultiplier(), c.nextMultiplier);
    }
}

TEST_F(ControllerTest, HostileLevelCountersShowAnIntLevelNumber) {
    for (int multiplier : {INT_MAX, INT_MIN, -1, INT_MAX - 5}) {
        SCOPED_TRACE(multiplier);
        prefs.setInt("BrindlecourtCurrentLevel", 9);
        prefs.setInt("BrindlecourtLevelMultiplier", multiplier);
        EXPECT_EQ(profile.LevelNumber(), 10);  // the multiplier is repaired to 0
        EXPECT_EQ(prefs.getInt("BrindlecourtLevelMultiplier", -99), 0);
    }
    // And the sum alone, whatever it is given, never leaves int.
    EXPECT_EQ(LevelNumber(9, INT_MAX, 1), INT_MAX);
    EXPECT_EQ(LevelNumber(INT_MIN, INT_MIN), INT_MIN);
    // Index 9 would wrap and add 10, and INT_MAX - 3 has no room for that, so the multiplier
    // stays.
    EXPECT_EQ(NextLevelCounters({9, INT_MAX - 3}).LevelMultiplier, INT_MAX - 3);
}

// ---- settings

TEST_F(ControllerTest, SettingsHandBothStoredVolumesToTheAudioSingleton) {
    profile.SetSettings();  // no audio singleton: nothing happens
    scenes::AudioObjects audio;
    engine.build([&] { audio = scenes::buildAudioObjects(engine); });
    driver.frames(1);
    profile.SetMusic(0.6f);
    profile.SetClickSound(0.2f);
    // The two volumes go to different places: the music one to each track, the click one to the
    // sound source.
    profile.SetSettings();
    for (const auto& track : audio.sound->Musics) {
        EXPECT_FLOAT_EQ(track->getComponent<AudioSource>()->volume(), 0.6f) << track->name();
    }
    EXPECT_FLOAT_EQ(audio.sound->soundSource->volume(), 0.2f);
}

// ---- single instance

TEST_F(ControllerTest, ProfileSurvivesSceneLoadsAndALaterCopyRemovesItself) {
    EXPECT_EQ(Controller::Instance.get(), &profile);
    EXPECT_EQ(engine.application().sleepTimeout(), Application::kNeverSleep);
    EXPECT_EQ(events.find(GameAnalyticsSandbox::kSdk, "initialize").size(), 1u);

    bool called = false;
    // Serves as a mark on this very object: a fresh profile in its place would not carry the
    // callback.
    profile.customActionVideo = [&](bool) { called = true; };
    engine.scenes().registerScene(
        "MainMenu", [](Engine& e) { e.createObject("ProfileCopy").addComponent<Controller>(); });
    // Put back to the system setting, so that finding `kNeverSleep` after the load proves that the
    // copy asked for it; the same is done again for the second load.
    engine.application().setSleepTimeout(Application::kSystemSleep);
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(engine.scenes().loadScene("MainMenu"));
        driver.frames(2);
        // The copy still asks for a screen that never sleeps, then removes its own object.
        EXPECT_EQ(engine.application().sleepTimeout(), Application::kNeverSleep);
        engine.application().setSleepTimeout(Application::kSystemSleep);
        EXPECT_EQ(Controller::Instance.get(), &profile);
        EXPECT_EQ(engine.find("ProfileCopy"), nullptr);
    }
    ASSERT_TRUE(engine.find("Profile"));
    ASSERT_TRUE(profile.customActionVideo);
    profile.customActionVideo(true);
    EXPECT_TRUE(called);
    // Only the first profile starts the game-analytics SDK.
    EXPECT_EQ(events.find(GameAnalyticsSandbox::kSdk, "initialize").size(), 1u);
}

// ---- the checked door

TEST_F(ControllerTest, StoredValuesOutsideTheirRangeAreRepairedOnceAndWrittenBack) {
    struct Case {
        const char* what;
        bool stored;
        int value;
        int expected;
        bool repaired;
    };
    const Case cases[] = {
        {"missing key", false, 0, 4, false}, {"lowest", true, 0, 0, false},
        {"highest", true, 9, 9, false},      {"one past", true, 10, 4, true},
        {"negative", true, -1, 4, true},     {"INT_MAX", true, INT_MAX, 4, true},
        {"INT_MIN", true, INT_MIN, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prefs.deleteAll();
        logLines.clear();
        if (c.stored) prefs.setInt("SomeIndex", c.value);
        // Default 4 and count 10 allow 0 to 9. That is the same range as the 0 to 9 asked for
        // below, where both ends are included.
        EXPECT_EQ(profile.ReadStoredIndex("SomeIndex", 4, 10), c.expected);
        EXPECT_EQ(logLines.count("'SomeIndex'"), c.repaired ? 1 : 0);
        // A missing key gives the default without being stored; only a damaged value is written
        // back.
        EXPECT_EQ(prefs.hasKey("SomeIndex"), c.stored);
        if (c.stored) {
            EXPECT_EQ(prefs.getInt("SomeIndex", -99), c.expected);
        }
        // Every later reader sees the repaired value and nothing more is logged.
        EXPECT_EQ(profile.ReadStoredInRange("SomeIndex", 4, 0, 9), c.expected);
        EXPECT_EQ(logLines.count("'SomeIndex'"), c.repaired ? 1 : 0);
    }
}

TEST_F(ControllerTest, AKeyOfTheWrongTypeIsRepairedOnceAndWrittenBackAsAnInt) {
    // The text 3 and the float 3.0 are not turned into the number 3, though 3 would be in range:
    // the type alone makes them damaged, and the default 0 takes over. The middle row holds bytes
    // that are not valid UTF-8.
    const std::function<void()> wrongTypes[] = {
        [&] { prefs.setString("BrindlecourtCurrentLevel", "3"); },
        [&] { prefs.setString("BrindlecourtCurrentLevel", std::string("caf\xe9\xff", 5)); },
        [&] { prefs.setFloat("BrindlecourtCurrentLevel", 3.0f); },
    };
    for (const auto& store : wrongTypes) {
        logLines.clear();
        store();
        EXPECT_EQ(profile.CurrentLevel(), 0);
        // The repair replaces the type as well as the value, so the second read finds an int and
        // logs nothing more.
        EXPECT_EQ(prefs.typeOf("BrindlecourtCurrentLevel"), PreferenceType::Int);
        EXPECT_EQ(prefs.getInt("BrindlecourtCurrentLevel", -99), 0);
        EXPECT_EQ(profile.CurrentLevel(), 0);
        EXPECT_EQ(logLines.count("'BrindlecourtCurrentLevel' holds"), 1);
        // The stored text is not copied into the log: it may not even be UTF-8.
        EXPECT_EQ(logLines.count("caf"), 0);
    }
}

TEST_F(ControllerTest, VolumesOutsideZeroToOneOrOfTheWrongTypeReadTheirDefaults) {
    struct Case {
        std::function<void()> store;
        float music;
        bool repaired;
    };
    // Both ends, 0 and 1, are allowed. The int 1 is refused although the number is in range,
    // because a volume must be stored as a float.
    const Case cases[] = {
        {[&] { prefs.setFloat("Music", 0.0f); }, 0.0f, false},
        {[&] { prefs.setFloat("Music", 1.0f); }, 1.0f, false},
        {[&] { prefs.setFloat("Music", -0.5f); }, 0.3f, true},
        {[&] { prefs.setFloat("Music", 7.0f); }, 0.3f, true},
        {[&] { prefs.setFloat("Music", std::numeric_limits<float>::infinity()); }, 0.3f, true},
        {[&] { prefs.setInt("Music", 1); }, 0.3f, true},
        {[&] { prefs.setString("Music", "loud"); }, 0.3f, true},
    };
    for (const auto& c : cases) {
        logLines.clear();
        c.store();
        EXPECT_FLOAT_EQ(profile.GetMusic(), c.music);
        // Looks at the store between two reads: the first has written the default back where
        // needed, and the second must then add nothing to the log.
        EXPECT_FLOAT_EQ(prefs.getFloat("Music", -1), c.music);
        EXPECT_FLOAT_EQ(profile.GetMusic(), c.music);
        EXPECT_EQ(logLines.count("'Music'"), c.repaired ? 1 : 0);
    }
}

TEST_F(ControllerTest, CountersAddWithinTheirRange) {
    profile.SetCash(INT_MAX - 1);
    // INT_MAX - 1 + 10 would overflow, so the sum stops at INT_MAX. Adding INT_MIN to that gives
    // -1, which is below the range of cash and becomes 0.
    EXPECT_EQ(profile.AddToStored(stored::kCash, 10), INT_MAX);
    EXPECT_EQ(profile.AddToStored(stored::kCash, INT_MIN), 0);
    profile.Stats(StatsName::Kills, INT_MAX);
    profile.Stats(StatsName::Kills, 5);
    EXPECT_EQ(profile.Stats(StatsName::Kills), INT_MAX);
    profile.SetAdCounter(PackType::Gold_1, -4);  // damaged: read and repaired as 0
    EXPECT_EQ(profile.GetAdCounter(PackType::Gold_1), 0);
    EXPECT_EQ(logLines.count("'Gold_1_AdCounter' = -4"), 1);
    // No progression is stored yet, so the default 1 is the starting point and the sum is 2.
    EXPECT_EQ(profile.AddToStored(stored::kProgression, 1), 2);
    prefs.setInt("BrindlecourtProgression", stored::kLastProgressionStep);
    EXPECT_EQ(profile.AddToStored(stored::kProgression, 1), stored::kLastProgressionStep);
}

// ---- legacy coins

TEST_F(ControllerTest, LegacyCoinsLiveApartFromTheBalance) {
    EXPECT_EQ(PrefsManager::GetCoinsValue(engine), 0);
    PrefsManager::SetCoinsValue(engine, 250);
    EXPECT_EQ(prefs.getInt("COINSEARNED", -1), 250);
    // Setting the coins also updates the static copy; the cash balance, under its own key, keeps
    // its default of 100.
    EXPECT_EQ(PrefsManager::currentcash, 250);
    EXPECT_EQ(PrefsManager::GetCoinsValue(engine), 250);
    EXPECT_EQ(profile.Cash(), 100);
}

}  // namespace
}  // namespace bc::test
