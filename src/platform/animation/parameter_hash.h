#pragma once
// The id of an animator parameter: a 32-bit FNV-1a hash of its name, usable at compile time so
// components can keep their ids as class-wide constants computed once.

#include <cstdint>
#include <string_view>

namespace bc {

constexpr int parameterHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace bc
