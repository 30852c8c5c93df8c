#include "platform/prefs/sqlite_statement.h"

#include "platform/engine/log.h"

namespace bc {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    prepareResult_ =
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    statement_.reset(raw);
    if (prepareResult_ != SQLITE_OK) statement_.reset();
}

void SqliteStatement::bindText(int index, std::string_view text) {
    // A null pointer would bind SQL NULL; empty text must stay text.
    const char* bytes = text.data() ? text.data() : "";
    sqlite3_bind_text64(statement_.get(), index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::bindInt(int index, int64_t value) {
    sqlite3_bind_int64(statement_.get(), index, value);
}

void SqliteStatement::bindDouble(int index, double value) {
    sqlite3_bind_double(statement_.get(), index, value);
}

int SqliteStatement::step() {
    return statement_ ? sqlite3_step(statement_.get()) : SQLITE_MISUSE;
}

void SqliteStatement::reset() {
    if (!statement_) return;
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

std::string SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    const int bytes = sqlite3_column_bytes(statement_.get(), column);
    return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

int sqliteExecute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string sqliteError(sqlite3* db) {
    return str(sqlite3_errmsg(db), " [", sqlite3_extended_errcode(db), "]");
}

}  // namespace bc
