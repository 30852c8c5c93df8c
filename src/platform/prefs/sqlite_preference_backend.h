#pragma once
// Preferences in one SQLite file: one table of key, type and value, written in WAL mode.
//
// Crash safety: each commit point is one transaction, so the file always holds the state after
// some whole frame. synchronous=NORMAL is chosen over FULL: in WAL mode NORMAL never corrupts
// the database, and a crash of the game loses nothing that was committed (the WAL is written
// before the commit returns); only a power loss or kernel crash can roll back the last few
// frames. FULL would put an fsync on the main thread at every frame that writes, which on phone
// flash storage costs milliseconds and drops frames. The gap is closed where it matters:
// makeDurable() (save, pause, quit) runs a checkpoint, which syncs the WAL and the database.
// Should the filesystem refuse WAL, the backend falls back to a rollback journal with
// synchronous=FULL, the setting that keeps that mode safe.
//
// A file that is damaged, or a SQLite database of some other program, is renamed aside (see
// damaged_file.h), reported in one log line, and replaced by a new database holding every entry
// that could still be read from the damaged one (see sqlite_salvage.h).
//
// A file that can be read but not written (a read-only file or folder, a full disk, a file
// system refusing the journal) opens read-only: its values load and every commit is refused.
// A failed commit is tried once more after a checkpoint: on a nearly full disk the write-ahead
// log itself is often what holds the space, and a checkpoint lets the next commit reuse it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/preference_backend.h"
#include "platform/prefs/sqlite_statement.h"

namespace bc {

class Log;

inline constexpr std::string_view kPreferenceFileName = "prefs.sqlite3";

class SqlitePreferenceBackend;

struct SqliteOpenResult {
    std::unique_ptr<SqlitePreferenceBackend> backend;  // empty on failure
    std::string error;                                 // why, when there is no backend
    std::filesystem::path damagedCopy;  // where a damaged or foreign file went, if one did
    // A damaged or foreign file was replaced and not all of its entries could be carried over.
    bool progressLost = false;
};

class SqlitePreferenceBackend final : public PreferenceBackend {
public:
    // Opens or creates the database file. Fails (no backend, `error` set) only when the file
    // can be neither read nor created: a folder or a dangling link in its place, a missing
    // folder, no permission to read.
    static SqliteOpenResult open(const std::filesystem::path& file, Log& log);
    // open() on kPreferenceFileName inside `folder`.
    static SqliteOpenResult openInFolder(const std::filesystem::path& folder, Log& log);

    BackendResult loadAll(PreferenceMap& into) override;
    BackendResult commit(const PreferenceBatch& batch) override;
    BackendResult makeDurable() override;
    void setLockWait(int milliseconds) override;
    std::optional<std::string> readOnlyReason() const override { return readOnlyReason_; }
    bool lostProgressAtOpen() const override { return progressLost_; }

    const std::filesystem::path& file() const { return file_; }

private:
    SqlitePreferenceBackend(std::filesystem::path file, SqliteConnection db);
    static SqliteOpenResult openOrReplace(const std::filesystem::path& file, Log& log);
    // Opens for writing, sets the journal up, creates the table when `fresh` and reads every
    // row. On failure returns nothing, says why in `problem` and whether the file looks damaged.
    static std::unique_ptr<SqlitePreferenceBackend> attach(const std::filesystem::path& file,
                                                           bool fresh, Log& log, bool& damaged,
                                                           std::string& problem);
    // Opens for reading only, for a file that cannot be written; empty when it cannot be read.
    static std::unique_ptr<SqlitePreferenceBackend> attachReadOnly(
        const std::filesystem::path& file, Log& log, std::string& problem);
    // Writes what was salvaged from a damaged file into this new one.
    BackendResult carryOver(const PreferenceMap& entries);
    BackendResult tryCommit(const PreferenceBatch& batch);
    bool prepareStatements();
    // Reads every row; rows that are not a valid entry are counted in `skipped` and left out.
    // `code` gets the SQLite result, so a caller can tell damage from other failures.
    BackendResult readAll(PreferenceMap& into, int& skipped, int& code);
    // Abandons the open transaction; `statement`, when given, is reset.
    BackendResult fail(std::string_view what, SqliteStatement* statement = nullptr);

    std::filesystem::path file_;
    SqliteConnection db_;
    // Declared after the connection: finalized before it closes.
    SqliteStatement select_, upsert_, erase_, clear_, begin_, commit_;
    std::optional<PreferenceMap> loadedAtOpen_;
    std::optional<std::string> readOnlyReason_;
    bool progressLost_ = false;
    int lastCode_ = SQLITE_OK;  // of the last failure, to tell a lock from other causes
};

}  // namespace bc
