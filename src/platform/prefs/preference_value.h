#pragma once
// What one preference key holds: exactly one value of one of three types. Reading a key as
// another type than it holds yields the caller's default, so the type travels with the value
// all the way to storage and back.

#include <string>
#include <string_view>
#include <variant>

namespace bc {

enum class PreferenceType { Int, Float, String };

// Alternatives in the order of PreferenceType.
using PreferenceValue = std::variant<int, float, std::string>;

inline PreferenceType preferenceTypeOf(const PreferenceValue& value) {
    return static_cast<PreferenceType>(value.index());
}

// "int", "float", "string": the names stored on disk and shown by a dump.
const char* preferenceTypeName(PreferenceType type);
// False when `name` is none of the three names.
bool preferenceTypeFromName(std::string_view name, PreferenceType& type);

// The value as a dump shows it: integers in decimal, floats with enough digits to read back
// exactly, text as it is.
std::string preferenceValueText(const PreferenceValue& value);

// Same type and same value; floats compare by bit pattern, so -0 and 0 differ and a stored
// value is never reported as changed when it was not.
bool samePreferenceValue(const PreferenceValue& a, const PreferenceValue& b);

struct PreferenceEntry {
    std::string key;
    PreferenceType type;
    PreferenceValue value;
};

}  // namespace bc
