/*
 * Tries the SQLite file first and, if that yields no backend, falls back to an in-memory one that
 * carries the error as its read-only reason.
 */
#include "platform/prefs/sqlite_open_preferences.h"

#include "platform/engine/log.h"
#include "platform/prefs/memory_preference_backend.h"
#include "platform/prefs/sqlite_preference_backend.h"

namespace bc {

std::unique_ptr<PreferenceBackend> openPreferencesInFolder(const std::filesystem::path& folder,
                                                           Log& log) {
    SqliteOpenResult opened = SqlitePreferenceBackend::openInFolder(folder, log);
    // A member is not moved implicitly on return, hence the explicit move.
    if (opened.backend) return std::move(opened.backend);
    log.error(str("preferences: ", opened.error, "; progress will not be saved"));
    auto storage = std::make_shared<MemoryPreferenceStorage>();
    storage->readOnly = opened.error;
    return std::make_unique<MemoryPreferenceBackend>(storage);
}

}  // namespace bc
