#pragma once
// One row of the preferences table, read back as an entry: the stored type name must be one
// of ours and the stored value must fit it, else the row is not an entry at all.

#include <optional>
#include <string>
#include <utility>

#include "platform/prefs/preference_value.h"
#include "platform/prefs/sqlite_statement.h"

namespace bc {

inline constexpr const char* kSelectPreferencesSql = "SELECT key, type, value FROM preferences";

// The current row of a statement whose columns are key, type and value.
std::optional<std::pair<std::string, PreferenceValue>> decodePreferenceRow(
    const SqliteStatement& row);

}  // namespace bc
