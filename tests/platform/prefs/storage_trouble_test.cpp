// The stored progress when the storage itself is in trouble: a full disk, a file that can be
// read but not written, something else in the file's place, another program holding the lock,
// rows out of key order, and damage that leaves part of the file readable.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "faulty_disk.h"
#include "platform/engine/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_open_preferences.h"
#include "platform/prefs/sqlite_preference_backend.h"
#include "prefs_test_support.h"

namespace bc::test {
namespace {

// Goes through openPreferencesInFolder, which gives the store something to run on even when the
// file is unusable. There is no error result to check here, so trouble shows as log lines, a
// startup notice and failing saves.
std::unique_ptr<PreferenceStore> openStore(const TempFolder& folder, Log& log) {
    return std::make_unique<PreferenceStore>(openPreferencesInFolder(folder.path(), log), log);
}

// Replaces the whole content of the file. The temporary stream is closed at the end of the
// statement, so the bytes are written before the caller goes on.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(StorageTroubleTest, AFullWriteAheadLogIsCheckpointedAndTheCommitRetried) {
    TempFolder folder;
    Log log;
    MemoryLogSink logged(log);
    // Declared before the store so that the limit holds from the opening until after the store is
    // closed. The loop writes at least 100 times 3000 bytes, about 300,000, against a limit of
    // 65,536, so the log has to be emptied and reused several times.
    FaultyDisk disk({.walLimit = 64 * 1024});
    auto store = openStore(folder, log);
    // Each frame appends a page or two to the log; it reaches the limit long before SQLite's
    // own checkpoint at 1000 pages.
    for (int frame = 1; frame <= 100; ++frame) {
        store->setInt("Cash", frame);
        // The letter changes from one frame to the next, so each frame has a really different
        // value to commit.
        store->setString("Blob", std::string(3000, static_cast<char>('a' + frame % 26)));
        store->endOfFrame();
        ASSERT_FALSE(store->hasUnsavedChanges()) << "frame " << frame << ": " << store->saveError();
    }
    EXPECT_TRUE(store->save());
    // Closes the store before the log is counted, so a failure while closing would be seen too.
    store.reset();
    EXPECT_EQ(logged.count("could not save"), 0);
    EXPECT_EQ(RawDatabase(folder / "prefs.sqlite3").rows()["Cash"], "int:100");
}

TEST(StorageTroubleTest, StoredDataOnAFullDiskStillLoadsAndRefusesToSave) {
    TempFolder folder;
    Log log;
    {
        // This store is saved and closed before the disk turns faulty, which leaves a healthy file
        // behind.
        auto store = openStore(folder, log);
        store->setInt("Cash", 500);
        ASSERT_TRUE(store->save());
    }
    // Nothing can be created or grown: not even the log's shared-memory index.
    FaultyDisk disk({.noNewFiles = true, .noGrowth = true});
    MemoryLogSink logged(log);
    auto store = openStore(folder, log);
    EXPECT_EQ(store->getInt("Cash"), 500);
    EXPECT_EQ(store->takeStartupNotice(), StorageNotice::NotSaving);
    EXPECT_EQ(logged.count("progress will not be saved"), 1);
    // The store still accepts changes in memory; it is the save that reports the problem.
    store->setInt("Cash", 900);
    EXPECT_FALSE(store->save());
    EXPECT_NE(store->saveError().find("read-only"), std::string::npos) << store->saveError();
    // A full disk must not be mistaken for a damaged file, which would set good data aside.
    EXPECT_TRUE(folder.namesWith("damaged").empty());
}

TEST(StorageTroubleTest, SomethingElseInTheFilesPlaceIsNamedAndTheGamePlaysWithoutSaving) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*make)(const TempFolder&);
        const char* says;
    };
    const Case cases[] = {
        {"a folder",
         [](const TempFolder& f) { std::filesystem::create_directory(f / "prefs.sqlite3"); },
         "is a folder, not a file"},
        {"a dangling link",
         [](const TempFolder& f) {
             // The link's target lies in a folder "gone" that is not created, so the link exists
             // while the file behind it does not.
             std::filesystem::create_symlink(f / "gone" / "prefs.sqlite3", f / "prefs.sqlite3");
         },
         "which does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.make(folder);
        Log log;
        MemoryLogSink logged(log);
        auto store = openStore(folder, log);
        // Has to stop the test when there is no line, since the next check reads the first one.
        ASSERT_EQ(logged.lines().size(), 1u);
        EXPECT_NE(logged.lines()[0].text.find(c.says), std::string::npos) << logged.lines()[0].text;
        EXPECT_EQ(store->takeStartupNotice(), StorageNotice::NotSaving);
        EXPECT_EQ(store->takeStartupNotice(), StorageNotice::None) << "said once";
        store->setInt("Cash", 1);
        EXPECT_FALSE(store->save());
        EXPECT_TRUE(folder.namesWith("damaged").empty()) << "nothing is moved";
        // Opening must not follow the link and create what it points to.
        EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
    }
}

TEST(StorageTroubleTest, QuittingWaitsForAnotherProgramsLockInsteadOfFailingAtOnce) {
    TempFolder folder;
    Log log;
    auto store = openStore(folder, log);
    store->setInt("Cash", 1);
    ASSERT_TRUE(store->save());

    RawDatabase other(folder / "prefs.sqlite3");
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store->setInt("Cash", 2);
    store->endOfFrame();  // neither a frame nor a save during play waits long
    // Returns false while the other connection holds the lock, and the change stays pending for
    // the quit below to write.
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(store->hasUnsavedChanges());
    // The lock has to be released from a second thread because applicationQuit blocks this one. It
    // lasts 300 ms, so the quit succeeds only if it is willing to wait longer than that.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.exec("COMMIT");
    });
    store->applicationQuit();
    // Does not stop the test on failure, because returning before the join would destroy a running
    // std::thread and end the whole process.
    EXPECT_FALSE(store->hasUnsavedChanges()) << store->saveError();
    // Also makes sure the thread is done with the other connection before that is closed.
    release.join();
    EXPECT_EQ(RawDatabase(folder / "prefs.sqlite3").rows()["Cash"], "int:2");
}

// Rows stored out of key order, which the quick check does not see: a table made in
// descending order and then declared ascending.
void writeOutOfOrderTable(const TempFolder& folder) {
    {
        Log log;
        openStore(folder, log)->save();  // our header and table
    }
    RawDatabase raw(folder / "prefs.sqlite3");
    // The descending key lays the rows down as Zed, Music, Damagelvl, Cash. Rewriting the schema
    // text, which SQLite allows only with writable_schema on, changes the declared order but moves
    // no row. A connection opened later searches as if the keys ascended, so it can miss a row
    // that is there and insert a second one with the same key.
    ASSERT_EQ(raw.exec("DROP TABLE preferences;"
                       "CREATE TABLE preferences (key TEXT NOT NULL, type TEXT NOT NULL, value,"
                       " PRIMARY KEY (key DESC)) WITHOUT ROWID;"
                       "INSERT INTO preferences VALUES ('Cash', 'int', 5), ('Damagelvl', 'int',"
                       " 100), ('Music', 'float', 0.5), ('Zed', 'int', 1);"
                       "PRAGMA writable_schema = ON;"
                       "UPDATE sqlite_schema SET sql = 'CREATE TABLE preferences (  key TEXT "
                       "PRIMARY KEY NOT NULL,  type TEXT NOT NULL,  value) WITHOUT ROWID' WHERE "
                       "name = 'preferences';"),
              SQLITE_OK)
        << sqlite3_errmsg(raw.get());
}

TEST(StorageTroubleTest, RowsOutOfKeyOrderAreRebuiltSoAWriteReplacesTheOldValue) {
    TempFolder folder;
    writeOutOfOrderTable(folder);
    Log log;
    MemoryLogSink logged(log);
    {
        auto store = openStore(folder, log);
        EXPECT_EQ(logged.count("was damaged"), 1);
        EXPECT_EQ(store->getInt("Cash"), 5);
        EXPECT_EQ(store->getInt("Damagelvl"), 100);
        EXPECT_EQ(store->getInt("Zed"), 1);
        EXPECT_EQ(store->takeStartupNotice(), StorageNotice::None) << "every row was kept";
        // Not saved by hand: the end of the scope destroys the store, and the value has to be in
        // the file after that.
        store->setInt("Damagelvl", 777);
    }
    auto store = openStore(folder, log);
    // If the rows were still out of order, the old 100 could come back here.
    EXPECT_EQ(store->getInt("Damagelvl"), 777);
    EXPECT_EQ(store->getFloat("Music"), 0.5f);
    EXPECT_EQ(RawDatabase(folder / "prefs.sqlite3").quickCheck(), "ok");
}

TEST(StorageTroubleTest, ADamagedPageLosesOnlyItsOwnRowsAndThePlayerIsTold) {
    TempFolder folder;
    Log log;
    {
        auto store = openStore(folder, log);
        // 300 rows of a little over 200 bytes fill about 15 pages of 4096 bytes, so one bad page
        // costs roughly 20 rows. The letter follows from the key's number, which lets the check
        // below work out what each surviving row should hold.
        for (int i = 0; i < 300; ++i) {
            store->setString(str("key", 1000 + i),
                             std::string(200, static_cast<char>('a' + i % 26)));
        }
    }
    const auto file = folder / "prefs.sqlite3";
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    in.close();
    // The store is closed by now, so the rows should be in the main file and not in its log. The
    // size check makes sure that the page damaged next exists.
    ASSERT_GT(bytes.size(), 4096u * 8);
    // Overwrites bytes 20488 to 20779, inside the sixth page. Its first eight bytes, the length of
    // a leaf page's header in SQLite's format, stay as they were.
    for (size_t i = 4096 * 5 + 8; i < 4096 * 5 + 300; ++i) bytes[i] = static_cast<char>(0xA5);
    writeBytes(file, bytes);

    MemoryLogSink logged(log);
    auto store = openStore(folder, log);
    ASSERT_EQ(logged.count("was damaged"), 1);
    EXPECT_NE(logged.lines()[0].text.find("could not be read"), std::string::npos);
    const auto kept = store->snapshot();
    // At most 50 rows may be lost, well above what one page holds, and the next line demands that
    // at least one is, or the damage missed the rows.
    EXPECT_GE(kept.size(), 250u);
    EXPECT_LT(kept.size(), 300u);
    for (const auto& e : kept) {
        // For example, "key1007" gives 7, and its value must be 200 times the letter h.
        const int i = std::stoi(e.key.substr(3)) - 1000;
        EXPECT_EQ(std::get<std::string>(e.value), std::string(200, static_cast<char>('a' + i % 26)))
            << e.key;
    }
    EXPECT_EQ(store->takeStartupNotice(), StorageNotice::ProgressLost);
    // What was carried over is in the new file, not only in memory.
    store.reset();
    EXPECT_EQ(RawDatabase(file).rows().size(), kept.size());
}

}  // namespace
}  // namespace bc::test
