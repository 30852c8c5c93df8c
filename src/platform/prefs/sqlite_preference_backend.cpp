/*
 * Opens, checks and if need be replaces the SQLite file that holds the preferences, then reads and
 * writes it. Opening starts with an inspection whose verdict picks the path: attach for a usable
 * or new file, attachReadOnly for one that cannot be written, and moving aside for a damaged or
 * foreign one, with salvage for the damaged. Values read while opening wait in loadedAtOpen_ until
 * loadAll hands them over. Later writes pass through commit, one transaction per batch on
 * statements prepared once. A backend with readOnlyReason_ set refuses commits before it reaches
 * those statements.
 */
#include "platform/prefs/sqlite_preference_backend.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/log.h"
#include "platform/prefs/damaged_file.h"
#include "platform/prefs/sqlite_preference_row.h"
#include "platform/prefs/sqlite_salvage.h"

namespace bc {
namespace {

// Marks the file as ours in the SQLite header, so another program's database is told apart
// even when it happens to have a table of the same name.
constexpr int64_t kApplicationId = 0x42726331;  // "Brc1"
// Written to user_version of a new file. A file with a higher number is treated as foreign, one
// with a lower number is accepted if its table fits.
constexpr int64_t kSchemaVersion = 1;
// Looking at a file waits this long for a lock, so a brief writer elsewhere is not mistaken for
// an unreadable file.
constexpr int kInspectLockWaitMs = 1000;

// All in one transaction, so a crash midway cannot leave a table without its application id and
// version. The value column has no declared type, so SQLite stores integers, reals and text as
// they were bound.
std::string createSchemaSql() {
    return str(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE preferences ("
        "  key TEXT PRIMARY KEY NOT NULL,"
        "  type TEXT NOT NULL,"
        "  value"
        ") WITHOUT ROWID;"
        "PRAGMA application_id = ",
        kApplicationId, ";", "PRAGMA user_version = ", kSchemaVersion, ";", "COMMIT;");
}

// Usable opens as it is and Fresh still needs its table. Damaged is moved aside and salvaged,
// Foreign is moved aside without salvage, and Unavailable could not be judged or opened for
// writing and stays in place.
enum class Verdict { Usable, Fresh, Damaged, Foreign, Unavailable };

// For Fresh, a non-empty detail makes openOrReplace warn that it starts empty; a file that simply
// does not exist gives an empty detail and no warning.
struct Inspection {
    Verdict verdict;
    std::string detail;
};

// The low byte of an extended SQLite code is its primary code: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// commit uses this to tell a lock held elsewhere, where an immediate second try is pointless, from
// other failures.
bool isLocked(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Whatever is not corruption counts as Unavailable, so a locked or unreadable file is not moved
// aside as damaged.
Inspection failed(sqlite3* db, int rc, const char* doing) {
    return {isDamage(rc) ? Verdict::Damaged : Verdict::Unavailable,
            str(doing, ": ", sqliteError(db))};
}

// Text read from a file of unknown origin, made safe for one log line.
std::string printable(std::string_view text) {
    std::string out;
    // Works on bytes, so a two-byte UTF-8 character such as é comes out as two question marks.
    for (char c : text.substr(0, 40)) {
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return out;
}

// On false, `value` is unchanged and `rc` holds the SQLite code; an answer without a row is a
// failure too, with SQLITE_DONE.
bool queryInteger(sqlite3* db, const char* sql, int64_t& value, int& rc) {
    SqliteStatement s(db, sql);
    if (!s.ok()) {
        rc = s.prepareResult();
        return false;
    }
    rc = s.step();
    if (rc != SQLITE_ROW) return false;
    value = s.columnInt(0);
    return true;
}

// Open + an integrity check + the schema: is this our database, someone else's, or
// damaged? Reads only; a foreign file is left exactly as it was found.
Inspection inspect(sqlite3* db) {
    {
        // The full check, not quick_check: only it sees rows out of key order, in which a
        // write lands beside a stale copy of its key instead of replacing it. The file is small.
        SqliteStatement check(db, "PRAGMA integrity_check(1)");
        if (!check.ok()) return failed(db, check.prepareResult(), "reading");
        const int rc = check.step();
        if (rc != SQLITE_ROW) return failed(db, rc, "checking");
        const std::string answer = check.columnText(0);
        // Faults the check finds arrive as text in a normal row, not as an error code, so the
        // verdict is set here and not by failed().
        if (answer != "ok") return {Verdict::Damaged, "integrity check: " + printable(answer)};
    }

    int64_t applicationId = 0, version = 0;
    int rc = SQLITE_OK;
    if (!queryInteger(db, "PRAGMA application_id", applicationId, rc)) {
        return failed(db, rc, "reading the header");
    }
    if (!queryInteger(db, "PRAGMA user_version", version, rc)) {
        return failed(db, rc, "reading the header");
    }
    // Zero is what SQLite reports when no program has set an id, so it proves nothing; the table
    // and column checks below decide.
    if (applicationId != 0 && applicationId != kApplicationId) {
        return {Verdict::Foreign,
                str("it belongs to another program (application id ", applicationId, ")")};
    }
    if (version > kSchemaVersion) {
        return {Verdict::Foreign,
                str("it has schema version ", version, ", newer than ", kSchemaVersion)};
    }

    bool haveTable = false;
    {
        SqliteStatement objects(db, "SELECT type, name FROM sqlite_schema");
        if (!objects.ok()) return failed(db, objects.prepareResult(), "reading the schema");
        // One object beyond the preferences table is enough to call the file foreign, even when
        // that table exists too. Names starting with sqlite_ are reserved for SQLite itself and
        // are passed over; rfind with position 0 tests just the prefix.
        while ((rc = objects.step()) == SQLITE_ROW) {
            const std::string type = objects.columnText(0), name = objects.columnText(1);
            if (type == "table" && name == "preferences") {
                haveTable = true;
            } else if (name.rfind("sqlite_", 0) != 0) {
                return {Verdict::Foreign, str("it holds ", printable(type), " \"", printable(name),
                                              "\" of another program")};
            }
        }
        // The loop stops at any code other than a row, so without this test an error halfway would
        // pass for the end of the schema and could make the file look Fresh.
        if (rc != SQLITE_DONE) return failed(db, rc, "reading the schema");
    }
    if (!haveTable) return {Verdict::Fresh, "held no preferences table"};

    SqliteStatement columns(db, "SELECT name FROM pragma_table_info('preferences')");
    if (!columns.ok()) return failed(db, columns.prepareResult(), "reading the schema");
    // The names arrive in the order of declaration, so a missing, extra or reordered column makes
    // the comparison below fail. The declared column types are not looked at.
    std::string names;
    while ((rc = columns.step()) == SQLITE_ROW) {
        if (!names.empty()) names += ",";
        names += columns.columnText(0);
    }
    if (rc != SQLITE_DONE) return failed(db, rc, "reading the schema");
    if (names != "key,type,value") {
        return {Verdict::Foreign, str("its preferences table has columns ", printable(names))};
    }
    return {Verdict::Usable, ""};
}

// The lock wait is set before any statement runs; 0 makes a locked database fail at once.
SqliteConnection connect(const std::filesystem::path& file, SqliteAccess access, int lockWaitMs,
                         std::string& error) {
    SqliteConnection db = connectSqlite(file, access, error);
    if (db) sqlite3_busy_timeout(db.get(), lockWaitMs);
    return db;
}

// A folder or a dangling link where the file belongs: SQLite's own words for these ("disk I/O
// error", "unable to open") say nothing of the cause, so it is named here. Empty when the path
// holds a file or nothing.
std::string obstacle(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status looks at the link itself. A following check would report a dangling link as
    // nothing there.
    const fs::file_status own = fs::symlink_status(file, ec);
    if (ec || !fs::exists(own)) return "";
    if (fs::is_symlink(own)) {
        const fs::file_status target = fs::status(file, ec);
        if (!fs::exists(target)) {
            return str("it is a link to ", fs::read_symlink(file, ec).string(),
                       ", which does not exist");
        }
        if (fs::is_directory(target)) return "it is a link to a folder, not to a file";
        return "";
    }
    if (fs::is_directory(own)) return "it is a folder, not a file";
    if (!fs::is_regular_file(own)) return "it is not a regular file";
    return "";
}

// Looks through a read-only connection first, so that a file which turns out damaged or
// foreign is kept exactly as found: a writer closing it would checkpoint its journal into it.
Inspection inspectFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {Verdict::Fresh, ""};
    if (std::filesystem::file_size(file, ec) == 0 && !ec) {
        // What a crash between creating the file and its first write leaves; nothing is lost,
        // but it is said, since a tool emptying the file looks the same.
        return {Verdict::Fresh, "was empty (0 bytes)"};
    }
    std::string error;
    SqliteConnection look = connect(file, SqliteAccess::ReadOnly, kInspectLockWaitMs, error);
    Inspection found = look ? inspect(look.get()) : Inspection{Verdict::Unavailable, error};
    look.reset();
    // Any settled verdict ends the search here, so the read-write connection below only touches
    // files that a read-only one could not judge.
    if (found.verdict != Verdict::Unavailable) return found;
    // A reader may not roll back a hot journal left by a crash; a writer may.
    look = connect(file, SqliteAccess::ReadWrite, kInspectLockWaitMs, error);
    return look ? inspect(look.get()) : Inspection{Verdict::Unavailable, error};
}

// WAL with synchronous=NORMAL, or a rollback journal with FULL where WAL is refused; then the
// table, when the file is new. Returns a SQLite code.
int configure(sqlite3* db, bool fresh, Log& log, const std::filesystem::path& file) {
    SqliteStatement mode(db, "PRAGMA journal_mode = WAL");
    if (!mode.ok()) return mode.prepareResult();
    int rc = mode.step();
    if (rc != SQLITE_ROW) return rc;
    const bool wal = mode.columnText(0) == "wal";
    mode = SqliteStatement();
    if (!wal) {
        log.warn(str("preferences: ", file.string(),
                     " cannot use write-ahead logging here; using a synced rollback journal"));
    }
    // In WAL mode NORMAL does not sync on every commit: a power cut may drop the latest commits
    // but leaves the file consistent. A rollback journal needs FULL for comparable protection.
    rc = sqliteExecute(db, wal ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
    if (rc != SQLITE_OK) return rc;
    if (fresh) {
        rc = sqliteExecute(db, createSchemaSql().c_str());
        // A statement that fails inside the script leaves the transaction open, which shows as
        // autocommit being off. If BEGIN itself failed there is nothing to roll back.
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) sqliteExecute(db, "ROLLBACK");
    }
    return rc;
}

}  // namespace

SqlitePreferenceBackend::SqlitePreferenceBackend(std::filesystem::path file, SqliteConnection db)
    : file_(std::move(file)), db_(std::move(db)) {}

SqliteOpenResult SqlitePreferenceBackend::openInFolder(const std::filesystem::path& folder,
                                                       Log& log) {
    return open(folder / kPreferenceFileName, log);
}

// The flag is copied here, in one place, so that each return path of openOrReplace passes it on to
// the backend.
SqliteOpenResult SqlitePreferenceBackend::open(const std::filesystem::path& file, Log& log) {
    SqliteOpenResult result = openOrReplace(file, log);
    if (result.backend) result.backend->progressLost_ = result.progressLost;
    return result;
}

SqliteOpenResult SqlitePreferenceBackend::openOrReplace(const std::filesystem::path& file,
                                                        Log& log) {
    SqliteOpenResult result;
    // Returns before anything is opened or renamed, so a folder or dangling link at this path
    // stays where it is.
    if (std::string why = obstacle(file); !why.empty()) {
        result.error = str("cannot use ", file.string(), ": ", why);
        return result;
    }
    // Filled only when the first round salvaged a damaged file; the second round writes it into
    // the new one.
    std::optional<PreferenceMap> salvaged;
    // A second round only follows moving a bad file aside; the file it then opens is new.
    for (int round = 0; round < 2; ++round) {
        Inspection found = inspectFile(file);
        if (found.verdict == Verdict::Usable || found.verdict == Verdict::Fresh) {
            const bool fresh = found.verdict == Verdict::Fresh;
            if (fresh && !found.detail.empty()) {
                log.warn(str("preferences: ", file.string(), " ", found.detail,
                             "; starting with empty preferences"));
            }
            bool damaged = false;
            // found.detail is also attach's output for the reason of a failure, so the messages
            // further down quote that reason and not the inspection's.
            result.backend = attach(file, fresh, log, damaged, found.detail);
            if (result.backend) {
                if (salvaged && !salvaged->empty()) {
                    if (BackendResult carried = result.backend->carryOver(*salvaged); !carried.ok) {
                        log.error(str("preferences: could not write the recovered entries into ",
                                      file.string(), " (", carried.error,
                                      "); they stay in the kept copy"));
                        result.progressLost = true;
                    }
                }
                return result;
            }
            // A file can pass inspection and still fail here, for instance because another program
            // has locked it since. It then takes the same path as if the inspection had said so.
            found.verdict = damaged ? Verdict::Damaged : Verdict::Unavailable;
        }
        // The file is not moved aside, since it may be sound and merely locked or write-protected.
        if (found.verdict == Verdict::Unavailable) {
            std::string readProblem;
            result.backend = attachReadOnly(file, log, readProblem);
            if (result.backend) {
                result.backend->readOnlyReason_ = found.detail;
                log.warn(str("preferences: cannot write ", file.string(), " (", found.detail,
                             "); its values are loaded, but progress will not be saved"));
                return result;
            }
            result.error = str("cannot use ", file.string(), ": ", found.detail);
            return result;
        }
        // Only a damaged or foreign verdict gets this far. The second round moves nothing, so one
        // opening leaves at most one file set aside.
        if (round == 1) {
            result.error = str("cannot use ", file.string(), ": ", found.detail);
            return result;
        }

        MoveAsideResult moved = moveDamagedAside(file);
        if (!moved.ok) {
            // Nothing can be renamed here (a read-only folder): play on what can be read.
            std::string readProblem;
            result.backend = attachReadOnly(file, log, readProblem);
            if (result.backend) {
                result.backend->readOnlyReason_ =
                    str("it is damaged and could not be moved aside: ", moved.error);
                // Reported as lost in every case, because attachReadOnly does not pass on whether
                // its salvage was complete.
                result.progressLost = true;
                log.error(str("preferences: ", file.string(), " is unusable (", found.detail,
                              ") and could not be moved aside (", moved.error,
                              "); playing on what could be read, without saving"));
                return result;
            }
            result.error = str(file.string(), " is unusable (", found.detail,
                               ") and could not be moved aside: ", moved.error);
            return result;
        }
        // Set for a foreign file as well, despite the name.
        result.damagedCopy = moved.movedTo;
        if (found.verdict == Verdict::Foreign) {
            result.progressLost = true;
            log.error(str("preferences: ", file.string(), " is not a preferences database (",
                          found.detail, "); kept as ", moved.movedTo.filename().string(),
                          "; starting with empty preferences"));
            // The next round finds nothing at the path, so the verdict is Fresh with an empty
            // detail and a new file is created without a second warning.
            continue;
        }
        SalvagedPreferences rescued = salvagePreferences(moved.movedTo);
        result.progressLost = !rescued.complete;
        log.error(str("preferences: ", file.string(), " was damaged (", found.detail, "); kept as ",
                      moved.movedTo.filename().string(), "; carried ", rescued.entries.size(),
                      " readable entr", rescued.entries.size() == 1 ? "y" : "ies",
                      " into a new file",
                      rescued.complete ? "" : "; some of the stored progress could not be read"));
        // Moved out last, because the log line above still counts the entries.
        salvaged = std::move(rescued.entries);
    }
    return result;
}

// Returns null on failure, with the reason in `problem`. `damaged` decides what the caller does
// next: move the file aside, or try to read it without writing. If the connection cannot even be
// opened, `damaged` keeps the value the caller gave it.
std::unique_ptr<SqlitePreferenceBackend> SqlitePreferenceBackend::attach(
    const std::filesystem::path& file, bool fresh, Log& log, bool& damaged, std::string& problem) {
    // With no lock wait, a lock met during the steps below fails at once and sends the caller on
    // to read-only access.
    SqliteConnection db = connect(file, SqliteAccess::ReadWrite, 0, problem);
    if (!db) return nullptr;
    auto refuse = [&](const Inspection& why) {
        damaged = why.verdict == Verdict::Damaged;
        problem = why.detail;
        return nullptr;
    };
    if (const int rc = configure(db.get(), fresh, log, file); rc != SQLITE_OK) {
        return refuse(failed(db.get(), rc, "preparing the database"));
    }
    // SQLite may open a write-protected file read-only although read-write was asked for, and
    // report success, so the connection itself is asked. This must happen before `db` is moved
    // into the backend.
    const bool readOnly = sqlite3_db_readonly(db.get(), "main") == 1;
    std::unique_ptr<SqlitePreferenceBackend> backend(
        new SqlitePreferenceBackend(file, std::move(db)));
    sqlite3* raw = backend->db_.get();
    if (!backend->prepareStatements()) {
        return refuse(failed(raw, sqlite3_errcode(raw), "preparing statements"));
    }
    // Reading every row now means an unreadable table is refused while the caller can still fall
    // back, instead of surfacing later in loadAll.
    PreferenceMap loaded;
    int skipped = 0, code = SQLITE_OK;
    if (BackendResult read = backend->readAll(loaded, skipped, code); !read.ok) {
        return refuse({isDamage(code) ? Verdict::Damaged : Verdict::Unavailable, read.error});
    }
    if (skipped > 0) {
        log.warn(str("preferences: ignored ", skipped, " unreadable entr",
                     skipped == 1 ? "y" : "ies", " in ", file.string()));
    }
    if (readOnly) {
        log.warn(str("preferences: ", file.string(), " is read-only; changes will not be saved"));
        backend->readOnlyReason_ = "the file is read-only";
    }
    backend->loadedAtOpen_ = std::move(loaded);
    return backend;
}

// Leaves readOnlyReason_ unset, so the caller must fill it in before handing the backend out: the
// write statements are not prepared here, and commit relies on the reason to stay away from them.
std::unique_ptr<SqlitePreferenceBackend> SqlitePreferenceBackend::attachReadOnly(
    const std::filesystem::path& file, Log& log, std::string& problem) {
    // Immutable comes second because it ignores locks and the journal. It helps where a plain
    // read-only connection fails, such as a WAL database in a folder where its side files cannot
    // be created.
    for (SqliteAccess access : {SqliteAccess::ReadOnly, SqliteAccess::Immutable}) {
        SqliteConnection db = connect(file, access, kInspectLockWaitMs, problem);
        if (!db) continue;
        const Inspection found = inspect(db.get());
        if (found.verdict == Verdict::Unavailable) {
            problem = found.detail;
            continue;
        }
        // Stays empty for a Fresh or Foreign file, which still yields a backend, just one without
        // values.
        PreferenceMap loaded;
        if (found.verdict == Verdict::Damaged) {
            // Salvage takes the path and not this connection, so the connection is closed first.
            db.reset();
            loaded = salvagePreferences(file).entries;
        } else if (found.verdict == Verdict::Usable) {
            SqliteStatement rows(db.get(), kSelectPreferencesSql);
            // Starts as an error so that a statement that failed to prepare, for which the loop
            // never runs, is not mistaken for a table read to its end.
            int rc = SQLITE_MISUSE;
            while (rows.ok() && (rc = rows.step()) == SQLITE_ROW) {
                if (auto entry = decodePreferenceRow(rows)) {
                    loaded.insert_or_assign(std::move(entry->first), std::move(entry->second));
                }
            }
            if (rc != SQLITE_DONE) {
                problem = str("reading the table: ", sqliteError(db.get()));
                continue;
            }
        }
        if (access == SqliteAccess::Immutable) {
            log.warn(str("preferences: ", file.string(),
                         " opened without its journal; changes not yet written into the file are "
                         "not seen"));
        }
        std::unique_ptr<SqlitePreferenceBackend> backend(
            new SqlitePreferenceBackend(file, std::move(db)));
        backend->loadedAtOpen_ = std::move(loaded);
        return backend;
    }
    return nullptr;
}

// loadedAtOpen_ is replaced only after the commit succeeded, so entries that never reached the
// file are not served as loaded. Without that step loadAll would return the new file's empty
// content.
BackendResult SqlitePreferenceBackend::carryOver(const PreferenceMap& entries) {
    PreferenceBatch batch;
    batch.changes.reserve(entries.size());
    for (const auto& [key, value] : entries) batch.changes.push_back({key, value});
    if (BackendResult written = commit(batch); !written.ok) return written;
    loadedAtOpen_ = entries;
    return makeDurable();
}

// SQLite resolves table and column names while preparing, so the table must exist by now; attach
// therefore calls configure first.
bool SqlitePreferenceBackend::prepareStatements() {
    sqlite3* db = db_.get();
    select_ = SqliteStatement(db, kSelectPreferencesSql);
    upsert_ = SqliteStatement(
        db, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?, ?, ?)");
    erase_ = SqliteStatement(db, "DELETE FROM preferences WHERE key = ?");
    clear_ = SqliteStatement(db, "DELETE FROM preferences");
    // Prepared once like the writes: a commit comes at the end of nearly every frame, and
    // parsing the two words each time cost as much as the writes between them.
    begin_ = SqliteStatement(db, "BEGIN IMMEDIATE");
    commit_ = SqliteStatement(db, "COMMIT");
    return select_.ok() && upsert_.ok() && erase_.ok() && clear_.ok() && begin_.ok() &&
           commit_.ok();
}

// A row that cannot be decoded is counted and skipped, and the rest still load. If reading itself
// fails, `into` is emptied, so a partial result cannot pass for the whole table, and `code` lets
// attach tell damage from other causes.
BackendResult SqlitePreferenceBackend::readAll(PreferenceMap& into, int& skipped, int& code) {
    into.clear();
    skipped = 0;
    int rc;
    while ((rc = select_.step()) == SQLITE_ROW) {
        auto entry = decodePreferenceRow(select_);
        if (!entry) {
            ++skipped;
            continue;
        }
        into.insert_or_assign(std::move(entry->first), std::move(entry->second));
    }
    if (rc != SQLITE_DONE) {
        std::string why = str("reading the table: ", sqliteError(db_.get()));
        select_.reset();
        into.clear();
        code = rc;
        return BackendResult::failure(std::move(why));
    }
    select_.reset();
    code = SQLITE_OK;
    return {};
}

BackendResult SqlitePreferenceBackend::loadAll(PreferenceMap& into) {
    if (loadedAtOpen_) {
        into = std::move(*loadedAtOpen_);
        // Moving the map out leaves the optional engaged, so without the reset a second call would
        // return the moved-from map instead of querying the table.
        loadedAtOpen_.reset();
        if (readOnlyReason_) loadedAtOpen_ = into;  // there may be nothing to read them again
        return {};
    }
    int skipped = 0, code = SQLITE_OK;
    return readAll(into, skipped, code);
}

// Failed steps of tryCommit end here, which leaves the connection ready for another attempt. The
// autocommit test is needed because BEGIN may have failed, and because SQLite rolls back by itself
// on some errors, such as a full disk; an extra ROLLBACK would then be an error.
BackendResult SqlitePreferenceBackend::fail(std::string_view what, SqliteStatement* statement) {
    // The message first: resetting the statement or rolling back may replace it.
    std::string message = str(what, ": ", sqliteError(db_.get()));
    lastCode_ = sqlite3_extended_errcode(db_.get());
    if (statement) statement->reset();
    if (!sqlite3_get_autocommit(db_.get())) sqliteExecute(db_.get(), "ROLLBACK");
    return BackendResult::failure(std::move(message));
}

BackendResult SqlitePreferenceBackend::commit(const PreferenceBatch& batch) {
    if (readOnlyReason_) return BackendResult::failure("read-only: " + *readOnlyReason_);
    BackendResult first = tryCommit(batch);
    // lastCode_ was set by fail() during this attempt. A locked database is reported straight
    // back, and the store keeps the changes for its next commit.
    if (first.ok || isLocked(lastCode_)) return first;
    // A full disk often means a full write-ahead log that no checkpoint has emptied (SQLite
    // checkpoints only after a commit that succeeded): copying it back lets the retry reuse it.
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                  nullptr) != SQLITE_OK) {
        return first;
    }
    // The first attempt was rolled back, so the whole batch can run again without applying
    // anything twice. Without a write-ahead log the checkpoint does nothing and succeeds, so this
    // retry runs there too. If it also fails, the first error is the one reported.
    BackendResult second = tryCommit(batch);
    return second.ok ? second : first;
}

// Replaces the wait set at opening and holds for later statements on this connection until changed
// again.
void SqlitePreferenceBackend::setLockWait(int milliseconds) {
    sqlite3_busy_timeout(db_.get(), milliseconds);
}

BackendResult SqlitePreferenceBackend::tryCommit(const PreferenceBatch& batch) {
    // BEGIN IMMEDIATE takes the write lock up front, so another writer shows up here and not
    // halfway through the batch.
    if (begin_.step() != SQLITE_DONE) return fail("starting a transaction", &begin_);
    begin_.reset();
    // Clearing goes first, so that keys set after a deleteAll in the same batch survive it.
    if (batch.clearAll) {
        if (clear_.step() != SQLITE_DONE) return fail("deleting all keys", &clear_);
        clear_.reset();
    }
    for (const auto& change : batch.changes) {
        // A change without a value is a deletion and binds only the key; deleting a key that has
        // no row succeeds as well. The upsert binds all three parameters each time, so nothing
        // carries over from the previous change.
        SqliteStatement& s = change.value ? upsert_ : erase_;
        s.bindText(1, change.key);
        if (change.value) {
            s.bindText(2, preferenceTypeName(preferenceTypeOf(*change.value)));
            if (const int* i = std::get_if<int>(&*change.value)) {
                s.bindInt(3, *i);
            } else if (const float* f = std::get_if<float>(&*change.value)) {
                // Widening to double is exact: 0.3f is bound as about 0.3000000119 and narrows
                // back to the same float.
                s.bindDouble(3, *f);
            } else {
                s.bindText(3, std::get<std::string>(*change.value));
            }
        }
        if (s.step() != SQLITE_DONE) return fail("writing a key", &s);
        s.reset();
    }
    // COMMIT can fail too, for example on a full disk, and may leave the transaction open; fail()
    // then rolls it back.
    if (commit_.step() != SQLITE_DONE) return fail("committing", &commit_);
    commit_.reset();
    lastCode_ = SQLITE_OK;
    return {};
}

// Under WAL with synchronous=NORMAL a finished commit may not be on the disk yet; the checkpoint
// syncs the log before copying pages into the main file. PASSIVE does not wait for other
// connections. With a rollback journal, FULL has already synced each commit and there is nothing
// left to do.
BackendResult SqlitePreferenceBackend::makeDurable() {
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) return BackendResult::failure(str("checkpoint: ", sqliteError(db_.get())));
    return {};
}

}  // namespace bc
