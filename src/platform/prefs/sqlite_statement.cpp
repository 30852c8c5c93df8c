/*
 * Wraps SQLite's C interface in owning handles. connectSqlite opens a connection; a statement is
 * prepared on it, bound, stepped, read by column and reset for its next run. Failures surface as
 * result codes, and sqliteError words the connection's latest one, so ask for it before another
 * call on that connection replaces it.
 */
#include "platform/prefs/sqlite_statement.h"

#include "platform/engine/log.h"

namespace bc {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    // The length goes along because a string_view need not end in NUL.
    prepareResult_ =
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    statement_.reset(raw);
    if (prepareResult_ != SQLITE_OK) statement_.reset();
}

void SqliteStatement::bindText(int index, std::string_view text) {
    // A null pointer would bind SQL NULL; empty text must stay text.
    const char* bytes = text.data() ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may be gone by the time
    // of step().
    sqlite3_bind_text64(statement_.get(), index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::bindInt(int index, int64_t value) {
    sqlite3_bind_int64(statement_.get(), index, value);
}

void SqliteStatement::bindDouble(int index, double value) {
    sqlite3_bind_double(statement_.get(), index, value);
}

int SqliteStatement::step() {
    // An empty statement yields SQLITE_MISUSE, which ends a loop that runs while rows arrive.
    return statement_ ? sqlite3_step(statement_.get()) : SQLITE_MISUSE;
}

void SqliteStatement::reset() {
    if (!statement_) return;
    sqlite3_reset(statement_.get());
    // sqlite3_reset keeps the old bindings; without this, a parameter left unbound next time would
    // repeat its previous value instead of being NULL.
    sqlite3_clear_bindings(statement_.get());
}

std::string SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    // Asked after the text, since fetching it may convert the value to UTF-8 and change its byte
    // count.
    const int bytes = sqlite3_column_bytes(statement_.get(), column);
    return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

namespace {

// "file:" plus the path with every byte outside a safe set percent-encoded, so that '?', '#'
// and '%' in a folder name cannot be read as URI syntax.
std::string immutableUri(const std::filesystem::path& file) {
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(file).string()) {
        // Unsigned, because a negative char would index outside the hex table below. '#' is 0x23
        // and becomes "%23".
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += hex[u >> 4];
            uri += hex[u & 15];
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

SqliteConnection connectSqlite(const std::filesystem::path& file, SqliteAccess access,
                               std::string& error) {
    sqlite3* raw = nullptr;
    int rc;
    switch (access) {
        case SqliteAccess::ReadWrite:
            rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
            break;
        case SqliteAccess::ReadOnly:
            rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
            break;
        case SqliteAccess::Immutable:
        default:
            rc = sqlite3_open_v2(immutableUri(file).c_str(), &raw,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            break;
    }
    // SQLite usually hands back a handle even when opening fails. Owning it before the check lets
    // the early return close it, after its message has been read.
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) {
        error = str("cannot open: ", raw ? sqliteError(raw) : std::string(sqlite3_errstr(rc)));
        return nullptr;
    }
    sqlite3_extended_result_codes(db.get(), 1);
    return db;
}

int sqliteExecute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string sqliteError(sqlite3* db) {
    return str(sqlite3_errmsg(db), " [", sqlite3_extended_errcode(db), "]");
}

}  // namespace bc
