#pragma once
// A fixed table of the names scripts and event logs use for an enumeration's values.

#include <array>
#include <cstddef>
#include <string_view>

namespace bc {

template <class T>
struct Named {
    T value;
    const char* name;
};

// The value's name; the first entry's when the table does not hold the value.
template <class T, size_t N>
const char* nameIn(const std::array<Named<T>, N>& table, T value) {
    for (const auto& entry : table) {
        if (entry.value == value) return entry.name;
    }
    return table[0].name;
}

// The value a name stands for; false (and `value` unchanged) for an unknown name.
template <class T, size_t N>
bool valueIn(const std::array<Named<T>, N>& table, std::string_view name, T& value) {
    for (const auto& entry : table) {
        if (name == entry.name) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

}  // namespace bc
