#pragma once
// Owning handles for a SQLite connection and a prepared statement, so every early return closes
// and finalizes what was opened. Text goes in and out with explicit lengths: keys and values may
// hold any bytes, NUL included, and are always bound, never spliced into SQL.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace bc {

struct SqliteConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;

class SqliteStatement {
public:
    SqliteStatement() = default;
    // Check ok() afterwards; on failure the connection's error message says why.
    SqliteStatement(sqlite3* db, std::string_view sql);

    bool ok() const { return statement_ != nullptr; }
    int prepareResult() const { return prepareResult_; }

    void bindText(int index, std::string_view text);
    void bindInt(int index, int64_t value);
    void bindDouble(int index, double value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Ready to run again with fresh bindings.
    void reset();

    int columnType(int column) const { return sqlite3_column_type(statement_.get(), column); }
    int64_t columnInt(int column) const { return sqlite3_column_int64(statement_.get(), column); }
    double columnDouble(int column) const {
        return sqlite3_column_double(statement_.get(), column);
    }
    std::string columnText(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
    int prepareResult_ = SQLITE_MISUSE;
};

// How a connection may touch its file: read and write; read only; or read only without even
// the shared-memory index, for a file in a place where nothing can be created (a read-only
// folder, a full disk). The last one cannot see changes still in a write-ahead log.
enum class SqliteAccess { ReadWrite, ReadOnly, Immutable };

// Opens `file` with extended result codes on; empty, with `error` set, on failure. ReadWrite
// creates the file when it is missing.
SqliteConnection connectSqlite(const std::filesystem::path& file, SqliteAccess access,
                               std::string& error);

// Runs SQL that returns no rows. Returns the SQLite result code.
int sqliteExecute(sqlite3* db, const char* sql);

// The connection's last error in words, with the extended code for the log.
std::string sqliteError(sqlite3* db);

}  // namespace bc
