// The SQLite backend against a real file: what reaches the disk and when, what comes back on
// reopening, and what happens when the database refuses a write.

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/engine_fixture.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_preference_backend.h"
#include "prefs_test_support.h"

namespace bc::test {
namespace {

using namespace std::string_literals;

// Opens the SQLite backend directly. A failed open is reported with the backend's own error text,
// but the helper still returns a store, built on the empty pointer, because a gtest ASSERT cannot
// be used in a function that returns a value. Callers declare the folder and the log before the
// store, so the store is destroyed first, while both still exist.
std::unique_ptr<PreferenceStore> openStore(const TempFolder& folder, Log& log) {
    SqliteOpenResult opened = SqlitePreferenceBackend::openInFolder(folder.path(), log);
    EXPECT_TRUE(opened.backend) << opened.error;
    return std::make_unique<PreferenceStore>(std::move(opened.backend), log);
}

TEST(SqliteBackendTest, ReopeningFindsEveryValueWithItsTypeWhateverTheKeyText) {
    struct Entry {
        std::string key;
        PreferenceValue value;
    };
    // The suffix s on the keys and values with a zero byte carries their full length. Without it
    // the literal would end at the zero and the first key would be plain "nul", the same as the
    // next entry's. Having both keys here means that a key cut short on its way to the file merges
    // two rows and shows up in the count below.
    const std::vector<Entry> entries = {
        {"BrindlecourtCurrentLevel", 9},
        {"", std::string("empty key")},
        {"Robert'); DROP TABLE preferences;--", std::string("quoted")},
        {"?1 :a @b $c", 1},
        {"Gold_1_AdCounter", std::numeric_limits<int>::min()},
        {"Cash", std::numeric_limits<int>::max()},
        {"Music", 0.3f},
        {"neg zero", -0.0f},
        {"huge", std::numeric_limits<float>::max()},
        {"inf", -std::numeric_limits<float>::infinity()},
        {"naïve ключ 鍵 🍕", std::string("ünïcödé")},
        {"line\nbreak", std::string("tab\tand\nnewline")},
        {"nul\0inside"s, std::string("value\0with nul"s)},
        {"nul", std::string("not the same key as nul\\0inside")},
        {"blank", std::string()},
    };
    TempFolder folder;
    Log log;
    MemoryLogSink logged(log);
    {
        auto store = openStore(folder, log);
        for (const auto& e : entries) {
            if (auto* i = std::get_if<int>(&e.value)) store->setInt(e.key, *i);
            if (auto* v = std::get_if<float>(&e.value)) store->setFloat(e.key, *v);
            if (auto* s = std::get_if<std::string>(&e.value)) store->setString(e.key, *s);
        }
        // These two are saved first, so the delete and the change of type below have to act on
        // rows already in the file instead of cancelling out in memory.
        store->setInt("deleted", 1);
        store->setString("retyped", "was text");
        EXPECT_TRUE(store->save());
        store->deleteKey("deleted");
        store->setInt("retyped", 12);
        // Commits the second batch. The store is then destroyed at the end of the scope, so what
        // the next one finds can only come from the file.
        store->endOfFrame();
    }
    auto store = openStore(folder, log);
    auto snapshot = store->snapshot();
    // The 15 entries plus "retyped" make 16; "deleted" must not be among them.
    ASSERT_EQ(snapshot.size(), entries.size() + 1);
    for (const auto& e : entries) {
        SCOPED_TRACE(e.key);
        auto it = std::find_if(snapshot.begin(), snapshot.end(),
                               [&](const PreferenceEntry& s) { return s.key == e.key; });
        // Has to stop the test here, since the next line dereferences the iterator.
        ASSERT_NE(it, snapshot.end());
        EXPECT_TRUE(samePreferenceValue(it->value, e.value)) << preferenceValueText(it->value);
    }
    EXPECT_FALSE(store->hasKey("deleted"));
    EXPECT_EQ(store->getInt("retyped"), 12);
    // The key now holds an int, so asking for text gives the fallback, neither the old "was text"
    // nor "12" as a string.
    EXPECT_EQ(store->getString("retyped", "-"), "-");
    EXPECT_TRUE(logged.lines().empty());

    RawDatabase raw(folder / "prefs.sqlite3");
    // Write-ahead mode is recorded in the database file itself, which is why a separate connection
    // can report it.
    EXPECT_EQ(raw.column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(raw.rows().count("Robert'); DROP TABLE preferences;--"), 1u);
}

// Writes in Update; LateUpdate of the same frame reads the file through its own connection.
struct DiskWriter : Component {
    std::filesystem::path file;
    // One map for each frame, so index 0 is what was on disk during frame 1.
    std::vector<std::map<std::string, std::string>> seenInLateUpdate;
    int frame = 0;
    void Update() override {
        auto* store = engine().service<PreferenceStore>();
        ++frame;
        store->setInt("Cash", 100 + frame);
        store->setString("RewardedAdPlacement", "frame" + std::to_string(frame));
    }
    void LateUpdate() override { seenInLateUpdate.push_back(RawDatabase(file).rows()); }
};

TEST(SqliteBackendTest, NothingReachesTheFileBeforeTheEndOfTheFrameAndEverythingAfter) {
    TempFolder folder;
    EngineFixture f;
    auto opened = SqlitePreferenceBackend::openInFolder(folder.path(), f.engine.log());
    ASSERT_TRUE(opened.backend) << opened.error;
    // The test does not call endOfFrame itself: once the store is a service, running frames
    // through the engine has to trigger the commit.
    f.engine.addService<PreferenceStore>(std::move(opened.backend), f.engine.log());
    DiskWriter* writer = nullptr;
    f.engine.build([&] {
        writer = &f.engine.createObject("writer").addComponent<DiskWriter>();
        writer->file = folder / "prefs.sqlite3";
    });
    f.driver.frames(2);
    ASSERT_EQ(writer->seenInLateUpdate.size(), 2u);
    // Frame 1 had already set Cash to 101 in its Update, yet the file held no row when its
    // LateUpdate looked.
    EXPECT_TRUE(writer->seenInLateUpdate[0].empty());
    EXPECT_EQ(writer->seenInLateUpdate[1].at("Cash"), "int:101");  // last frame's, not this one's
    const auto rows = RawDatabase(writer->file).rows();
    EXPECT_EQ(rows.at("Cash"), "int:102");
    EXPECT_EQ(rows.at("RewardedAdPlacement"), "string:frame2");
}

TEST(SqliteBackendTest, ABlockedCommitKeepsTheFrameAndLandsItWhole) {
    TempFolder folder;
    Log log;
    MemoryLogSink logged(log);
    auto store = openStore(folder, log);
    store->setInt("a", 1);
    ASSERT_TRUE(store->save());

    RawDatabase other(folder / "prefs.sqlite3");
    // BEGIN IMMEDIATE takes SQLite's single write lock at once, without needing to write anything.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);  // another writer holds the lock
    // The order of these four matters. The delete wipes "a" and "b", and "c" is set after it, so
    // the held-back changes give the right result only if they are applied in this order.
    store->setInt("a", 2);
    store->setInt("b", 2);
    store->deleteAll();
    store->setInt("c", 3);
    store->endOfFrame();
    store->endOfFrame();
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(store->hasUnsavedChanges());
    // Three attempts failed, two frame ends and one save, but the trouble is logged once instead
    // of on every frame.
    EXPECT_EQ(logged.count("preferences: could not save"), 1);
    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);

    store->endOfFrame();
    EXPECT_FALSE(store->hasUnsavedChanges());
    // The row a=1 from the first save is gone and "c" is there, so the delete and the later write
    // both landed.
    EXPECT_EQ(RawDatabase(folder / "prefs.sqlite3").rows(),
              (std::map<std::string, std::string>{{"c", "int:3"}}));
}

TEST(SqliteBackendTest, UnreadableRowsAreSkippedWithOneLineAndTheRestLoads) {
    TempFolder folder;
    Log log;
    // There is no save call: the temporary store is destroyed at the end of this statement, and
    // the value has to be in the file by then.
    openStore(folder, log)->setInt("good", 7);
    {
        RawDatabase raw(folder / "prefs.sqlite3");
        // Each row fails in its own way: an unknown type name, text under int, a number too large
        // for int, a blob under string and a NULL under float. 4294967296 is 2 to the power 32,
        // which would turn into 0 if it were simply cut to 32 bits.
        ASSERT_EQ(raw.exec("INSERT INTO preferences VALUES ('bad type', 'bool', 1),"
                           "('text as int', 'int', 'seven'), ('too big', 'int', 4294967296),"
                           "('blob string', 'string', x'00ff'), ('null float', 'float', NULL)"),
                  SQLITE_OK);
    }
    MemoryLogSink logged(log);
    auto store = openStore(folder, log);
    EXPECT_EQ(store->snapshot().size(), 1u);
    EXPECT_EQ(store->getInt("good"), 7);
    EXPECT_EQ(logged.count("ignored 5 unreadable entries"), 1);
    EXPECT_EQ(logged.lines().size(), 1u);
}

TEST(SqliteBackendTest, AFileThatCannotBeOpenedIsAnErrorAndIsLeftAlone) {
    TempFolder folder;
    Log log;
    MemoryLogSink logged(log);
    auto missing = SqlitePreferenceBackend::openInFolder(folder / "no" / "such" / "folder", log);
    EXPECT_FALSE(missing.backend);
    EXPECT_NE(missing.error.find("cannot open"), std::string::npos) << missing.error;

    std::filesystem::create_directory(folder / "prefs.sqlite3");  // a folder where the file goes
    auto folderInTheWay = SqlitePreferenceBackend::openInFolder(folder.path(), log);
    EXPECT_FALSE(folderInTheWay.backend);
    EXPECT_FALSE(folderInTheWay.error.empty());
    // No journal or renamed copy has appeared beside the folder that was in the way.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"prefs.sqlite3"});
    // A failed open is told through the result's error text alone, and it is left to the caller to
    // log it.
    EXPECT_TRUE(logged.lines().empty());
}

}  // namespace
}  // namespace bc::test
