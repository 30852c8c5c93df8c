#pragma once
// What names a content folder: a hash over every file in it (its path inside the folder, its
// size and its bytes), in path order, so the same files give the same identity on every
// machine and in the browser's packed copy, and any edit gives another.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace bc::replay {

// Nothing, with `error`, when the folder cannot be read whole.
std::optional<uint64_t> contentIdentity(const std::filesystem::path& folder, std::string& error);

}  // namespace bc::replay
