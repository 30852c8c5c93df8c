#include "platform/prefs/sqlite_salvage.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/prefs/sqlite_preference_row.h"
#include "platform/prefs/sqlite_statement.h"

namespace bc {
namespace {

// One scan in the given order. True when it reached the end cleanly with no row refused.
bool scan(sqlite3* db, const char* sql, PreferenceMap& into, bool& duplicate) {
    SqliteStatement rows(db, sql);
    if (!rows.ok()) return false;
    bool clean = true;
    int rc;
    while ((rc = rows.step()) == SQLITE_ROW) {
        auto entry = decodePreferenceRow(rows);
        if (!entry) {
            clean = false;
            continue;
        }
        // Out-of-order pages can hold a key twice; the first seen stays, and the file no
        // longer says which one was meant.
        if (!into.emplace(std::move(entry->first), std::move(entry->second)).second) {
            duplicate = true;
        }
    }
    return clean && rc == SQLITE_DONE;
}

// Reads both ways through one connection to `file`, falling back to a connection that needs
// no shared-memory index.
SalvagedPreferences salvageFrom(const std::filesystem::path& file) {
    SalvagedPreferences result;
    std::string error;
    for (SqliteAccess access : {SqliteAccess::ReadOnly, SqliteAccess::Immutable}) {
        SqliteConnection db = connectSqlite(file, access, error);
        if (!db) continue;
        PreferenceMap found;
        bool duplicate = false;
        bool clean = scan(db.get(), kSelectPreferencesSql, found, duplicate);
        if (!clean) {
            PreferenceMap backwards;
            bool ignored = false;
            scan(db.get(), "SELECT key, type, value FROM preferences ORDER BY key DESC", backwards,
                 ignored);
            found.merge(backwards);
        }
        if (found.empty() && !clean && access == SqliteAccess::ReadOnly) continue;
        result.entries = std::move(found);
        result.complete = clean && !duplicate;
        return result;
    }
    return result;
}

// A cut-off file still claims its old length in its header, and SQLite then refuses even its
// schema. A copy whose header claims only the pages that are there reads up to the cut.
std::filesystem::path copyWithHonestLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 100) return {};
    const auto byte = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[i]));
    };
    uint32_t pageSize = byte(16) << 8 | byte(17);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return {};
    const uint32_t claimed = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
    const auto present = static_cast<uint32_t>(bytes.size() / pageSize);
    if (present == 0 || claimed <= present) return {};
    for (int i = 0; i < 4; ++i) bytes[28 + i] = static_cast<char>(present >> (24 - 8 * i));
    bytes.resize(static_cast<size_t>(present) * pageSize);
    std::filesystem::path copy = file;
    copy += ".reading";
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        std::error_code ec;
        std::filesystem::remove(copy, ec);
        return {};
    }
    return copy;
}

}  // namespace

SalvagedPreferences salvagePreferences(const std::filesystem::path& file) {
    SalvagedPreferences result = salvageFrom(file);
    if (result.complete) return result;
    if (const std::filesystem::path copy = copyWithHonestLength(file); !copy.empty()) {
        SalvagedPreferences cut = salvageFrom(copy);
        result.entries.merge(cut.entries);  // what the file itself gave stays
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::filesystem::path companion = copy;
            companion += suffix;
            std::filesystem::remove(companion, ec);
        }
    }
    return result;
}

}  // namespace bc
