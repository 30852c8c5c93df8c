/*
 * Reads the statement's current row in place, without stepping it, and yields an entry or nothing.
 * The declared type picks the check the stored value must pass, so a mismatch drops the row.
 */
#include "platform/prefs/sqlite_preference_row.h"

#include <cmath>
#include <limits>

namespace bc {

std::optional<std::pair<std::string, PreferenceValue>> decodePreferenceRow(
    const SqliteStatement& row) {
    PreferenceType type;
    if (row.columnType(0) != SQLITE_TEXT || !preferenceTypeFromName(row.columnText(1), type)) {
        return std::nullopt;
    }
    const int storage = row.columnType(2);
    std::optional<PreferenceValue> value;
    switch (type) {
        case PreferenceType::Int:
            if (storage == SQLITE_INTEGER) {
                const int64_t i = row.columnInt(2);
                // SQLite integers have 64 bits: 2147483648 does not fit a 32-bit int, so that row
                // is refused instead of loading as another number.
                if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) {
                    value = static_cast<int>(i);
                }
            }
            break;
        case PreferenceType::Float:
            if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
                const double d = row.columnDouble(2);
                // Infinity has a float form and passes; a finite 1e39 is above the float maximum
                // of about 3.4e38 and is refused, as is NaN.
                if (std::isinf(d) || std::fabs(d) <= std::numeric_limits<float>::max()) {
                    value = static_cast<float>(d);
                }
            }
            break;
        case PreferenceType::String:
            if (storage == SQLITE_TEXT) value = row.columnText(2);
            break;
    }
    if (!value) return std::nullopt;
    return std::make_pair(row.columnText(0), std::move(*value));
}

}  // namespace bc
