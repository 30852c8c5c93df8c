#pragma once
// Moving a damaged or foreign database out of the way without destroying it: the player's data
// may still be recoverable by hand, so the file is renamed, never deleted. Its SQLite companions
// (-wal, -shm, -journal) move with it under the matching names, so the kept copy opens with its
// journal, and a stale journal can never be replayed into the fresh database that replaces it.

#include <filesystem>
#include <string>

namespace bc {

struct MoveAsideResult {
    bool ok = false;
    std::filesystem::path movedTo;  // the new name of the main file
    std::string error;
};

// Renames `file` to "<file>.damaged-<UTC date>-<time>" (with "-2", "-3"... when that name is
// taken) in the same folder, companions alongside.
MoveAsideResult moveDamagedAside(const std::filesystem::path& file);

}  // namespace bc
