// A damaged or foreign file where the preferences database should be: kept aside under a new
// name, one log line, and the game starts with working preferences holding whatever could
// still be read from it.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/engine/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_preference_backend.h"
#include "prefs_test_support.h"

namespace bc::test {
namespace {

// A file that cannot be opened reads as an empty string, not as an error, so a caller that depends
// on the content has to check for that.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so it is flushed and closed before the function returns and the code
// under test sees the complete file. Old content is cut off first.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The moved-aside main files (their journal companions left out).
std::vector<std::string> asideFiles(const TempFolder& folder) {
    std::vector<std::string> out;
    for (const auto& name : folder.namesWith(".damaged-")) {
        if (!name.ends_with("-wal") && !name.ends_with("-shm") && !name.ends_with("-journal")) {
            out.push_back(name);
        }
    }
    return out;
}

// A real preferences database of several pages, fully checkpointed into the main file.
void writeRealDatabase(const TempFolder& folder) {
    Log log;
    auto opened = SqlitePreferenceBackend::openInFolder(folder.path(), log);
    ASSERT_TRUE(opened.backend) << opened.error;
    PreferenceStore store(std::move(opened.backend), log);
    // Each value follows from its key, so a test can tell what a salvaged key must hold: key27
    // holds 'b' 200 times, since 27 % 26 is 1. The values alone come to 60,000 bytes, which
    // spreads them over several pages. Nothing calls save() here; the store commits when it is
    // destroyed on return.
    for (int i = 0; i < 300; ++i) {
        store.setString("key" + std::to_string(i),
                        std::string(200, static_cast<char>('a' + i % 26)));
    }
}

void writeForeign(const TempFolder& folder, const std::string& sql) {
    RawDatabase raw(folder / "prefs.sqlite3");
    ASSERT_EQ(raw.exec(sql), SQLITE_OK) << sqlite3_errmsg(raw.get());
}

struct BadFile {
    const char* name;
    std::function<void(const TempFolder&)> make;
    const char* says;  // what the log line calls it
};

// The first four rows cannot be read as an intact SQLite database. The last three are valid
// databases that hold something else, so only their content gives them away. The expected wording
// in the log keeps the two groups apart.
const BadFile kBadFiles[] = {
    {"garbage bytes",
     [](const TempFolder& f) {
         std::string bytes;
         // The bytes run through 0 to 250 in a scattered order, starting 0, 138, so the file does
         // not begin with SQLite's header text.
         for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) % 251);
         writeBytes(f / "prefs.sqlite3", bytes);
     },
     "was damaged"},
    {"text file",
     [](const TempFolder& f) { writeBytes(f / "prefs.sqlite3", "Cash=100\nMusic=0.3\n"); },
     "was damaged"},
    {"truncated real database",
     [](const TempFolder& f) {
         writeRealDatabase(f);
         const auto file = f / "prefs.sqlite3";
         // The front half stays, header included, so the file still starts like a database while
         // pages it refers to are gone.
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     },
     "was damaged"},
    {"real database with a scrambled page",
     [](const TempFolder& f) {
         writeRealDatabase(f);
         const auto file = f / "prefs.sqlite3";
         std::string bytes = readBytes(file);
         // With 4096-byte pages this is page 2, from its byte 8 to its byte 299. The first 8
         // bytes, with the page type and the cell count, stay plausible, and so does page 1, so
         // the harm shows only when the content of page 2 is examined.
         for (size_t i = 4096 + 8; i < 4096 + 300; ++i) bytes[i] = static_cast<char>(0xA5);
         writeBytes(file, bytes);
     },
     "was damaged"},
    {"foreign schema",
     [](const TempFolder& f) {
         writeForeign(f,
                      "CREATE TABLE scores (player TEXT, points INTEGER);"
                      "INSERT INTO scores VALUES ('x', 3);");
     },
     "is not a preferences database"},
    {"same table name, other columns",
     [](const TempFolder& f) {
         // A check of the table's name alone would accept this file; the columns have to be
         // compared as well.
         writeForeign(f, "CREATE TABLE preferences (name TEXT, data BLOB);");
     },
     "is not a preferences database"},
    {"another program's application id",
     [](const TempFolder& f) { writeForeign(f, "PRAGMA application_id = 1234;"); },
     "is not a preferences database"},
};

TEST(DamagedFileTest, IsKeptAsideReportedOnceAndReplacedByAWorkingStore) {
    for (const auto& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        TempFolder folder;
        bad.make(folder);
        const auto file = folder / "prefs.sqlite3";
        // Read before opening, because opening moves the file away and puts a new one under this
        // name.
        const std::string original = readBytes(file);
        // A failed ASSERT inside a helper leaves only that helper, so this also stops a row whose
        // file was never written.
        ASSERT_FALSE(original.empty());

        Log log;
        MemoryLogSink logged(log);
        SqliteOpenResult opened = SqlitePreferenceBackend::open(file, log);
        ASSERT_TRUE(opened.backend) << opened.error;

        // Kept, byte for byte, under a name that says what happened.
        const auto aside = asideFiles(folder);
        // An ASSERT, since aside[0] is read below and must exist.
        ASSERT_EQ(aside.size(), 1u);
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(aside[0].rfind("prefs.sqlite3.damaged-", 0), 0u) << aside[0];
        EXPECT_EQ(opened.damagedCopy.filename().string(), aside[0]);
        EXPECT_EQ(readBytes(folder / aside[0]), original);

        ASSERT_EQ(logged.lines().size(), 1u);
        const std::string& line = logged.lines()[0].text;
        EXPECT_NE(line.find(bad.says), std::string::npos) << line;
        EXPECT_NE(line.find("kept as " + aside[0]), std::string::npos) << line;
        // Set for each row, also where values could be salvaged: a partial recovery still counts
        // as lost progress.
        EXPECT_TRUE(opened.progressLost);

        {
            // The store takes over the backend, and this block ends both before the same file is
            // opened again below.
            PreferenceStore store(std::move(opened.backend), log);
            EXPECT_EQ(store.takeStartupNotice(), StorageNotice::ProgressLost);
            // Only what the damaged file really held comes back.
            for (const auto& e : store.snapshot()) {
                // Drops the three letters of "key", so "key27" gives 27 and the expected value can
                // be built again. A key of another form makes stoi throw and fails the test. An
                // empty snapshot passes, as a file that never held these keys has nothing to bring
                // back.
                const int i = std::stoi(e.key.substr(3));
                EXPECT_EQ(std::get<std::string>(e.value),
                          std::string(200, static_cast<char>('a' + i % 26)));
            }
            store.setInt("Cash", 100);
            EXPECT_TRUE(store.save());
        }

        // Cleared so that the check below sees only what the second opening logs. The replacement
        // must open as an ordinary database: no line, no further copy, and the value saved above
        // still there.
        logged.clear();
        SqliteOpenResult again = SqlitePreferenceBackend::open(file, log);
        ASSERT_TRUE(again.backend) << again.error;
        EXPECT_TRUE(again.damagedCopy.empty());
        EXPECT_TRUE(logged.lines().empty());
        EXPECT_EQ(asideFiles(folder), aside);
        PreferenceStore store(std::move(again.backend), log);
        EXPECT_EQ(store.getInt("Cash"), 100);
    }
}

// SQLite finds a log by the main file's name plus "-wal". The companions therefore have to take
// the new name too: left behind, they would be taken for the journal of the replacement, and the
// kept copy would lack its own.
TEST(DamagedFileTest, JournalFilesMoveWithTheDamagedFile) {
    TempFolder folder;
    writeBytes(folder / "prefs.sqlite3", std::string(4096, 'x'));
    writeBytes(folder / "prefs.sqlite3-wal", "stale journal");
    writeBytes(folder / "prefs.sqlite3-shm", "stale index");
    Log log;
    SqliteOpenResult opened = SqlitePreferenceBackend::openInFolder(folder.path(), log);
    ASSERT_TRUE(opened.backend) << opened.error;
    const std::string aside = opened.damagedCopy.filename().string();
    EXPECT_EQ(readBytes(folder / (aside + "-wal")), "stale journal");
    // The index is rebuilt by whoever opens the file next; it only has to move along.
    EXPECT_TRUE(std::filesystem::exists(folder / (aside + "-shm")));
    // The replacement may have a log of its own under this name by now, so its presence alone is
    // no failure; only the old content is.
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite3-wal") &&
                 readBytes(folder / "prefs.sqlite3-wal") == "stale journal");
}

TEST(DamagedFileTest, ASecondDamagedFileGetsItsOwnName) {
    TempFolder folder;
    Log log;
    for (int round = 0; round < 2; ++round) {
        writeBytes(folder / "prefs.sqlite3", "not a database, round " + std::to_string(round));
        // The returned backend is a temporary that ends with this statement, so the next round
        // overwrites a file no longer held open here.
        ASSERT_TRUE(SqlitePreferenceBackend::openInFolder(folder.path(), log).backend);
    }
    const auto aside = asideFiles(folder);
    ASSERT_EQ(aside.size(), 2u);
    // The texts differ by round number, so two equal copies would mean that one file had been
    // lost.
    EXPECT_NE(readBytes(folder / aside[0]), readBytes(folder / aside[1]));
}

// These files hold nothing worth keeping, so they are replaced or filled in place with no copy set
// aside. The second one is a valid database without tables; unlike the row with a foreign
// application id above, nothing marks it as another program's.
TEST(DamagedFileTest, AnEmptyFileOrOneWithoutTheTableStartsFreshWithOneLine) {
    const BadFile cases[] = {
        {"0 bytes", [](const TempFolder& f) { writeBytes(f / "prefs.sqlite3", ""); },
         "was empty (0 bytes)"},
        {"no table", [](const TempFolder& f) { writeForeign(f, "PRAGMA user_version = 1;"); },
         "held no preferences table"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.make(folder);
        Log log;
        MemoryLogSink logged(log);
        SqliteOpenResult opened = SqlitePreferenceBackend::openInFolder(folder.path(), log);
        ASSERT_TRUE(opened.backend) << opened.error;
        EXPECT_TRUE(asideFiles(folder).empty());
        // Starting fresh is still reported, so a player's missing progress can be traced in the
        // log.
        ASSERT_EQ(logged.lines().size(), 1u);
        EXPECT_NE(logged.lines()[0].text.find(c.says), std::string::npos) << logged.lines()[0].text;
        PreferenceStore store(std::move(opened.backend), log);
        store.setInt("Cash", 1);
        EXPECT_TRUE(store.save());
    }
}

}  // namespace
}  // namespace bc::test
