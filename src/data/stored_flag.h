#pragma once
// A stored 0/1 flag read through the profile's checked door: any other stored number is
// repaired to 0 (with its one log line) and reads false.

#include <string_view>

namespace bc {

class Engine;

bool ReadStoredFlag(Engine& engine, std::string_view key);

}  // namespace bc
