#pragma once
// The one way the desktop programs open the player's preferences: the SQLite file in the data
// folder when it can be read, else values for this run only. The game always starts; when
// progress cannot be kept the log says why in one line, and the backend says so to the store,
// which hands the notice to the screen that tells the player.

#include <filesystem>
#include <memory>

namespace bc {

class Log;
class PreferenceBackend;

// Never empty.
std::unique_ptr<PreferenceBackend> openPreferencesInFolder(const std::filesystem::path& folder,
                                                           Log& log);

}  // namespace bc
