/*
 * Gives preference values their type names and text form, and compares them; the SQLite backend
 * writes these type names to disk.
 */
#include "platform/prefs/preference_value.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>

namespace bc {

const char* preferenceTypeName(PreferenceType type) {
    switch (type) {
        case PreferenceType::Int:
            return "int";
        case PreferenceType::Float:
            return "float";
        case PreferenceType::String:
            return "string";
    }
    return "?";
}

bool preferenceTypeFromName(std::string_view name, PreferenceType& type) {
    // Matching against preferenceTypeName keeps both directions in step; on failure `type` is left
    // untouched.
    for (auto candidate : {PreferenceType::Int, PreferenceType::Float, PreferenceType::String}) {
        if (name == preferenceTypeName(candidate)) {
            type = candidate;
            return true;
        }
    }
    return false;
}

std::string preferenceValueText(const PreferenceValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        // The shortest text that reads back as the same float: 0.3, not 0.300000012.
        // Always with a '.', whatever locale the program runs in.
        std::string text;
        // 16777216 shows the steps: 6 digits read back as 16777200, 7 as 16777220, and 8 give the
        // number itself. Nine digits are enough for a float, so the loop ends with an exact text.
        for (int digits = 6; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
            std::ostringstream out;
            out.imbue(std::locale::classic());
            out.precision(digits);
            out << *f;
            text = out.str();
            std::istringstream in(text);
            in.imbue(std::locale::classic());
            float back = 0;
            in >> back;
            // A NaN never equals what was read back, so non-finite values leave after the first
            // round.
            if (back == *f || !std::isfinite(*f)) break;
        }
        return text;
    }
    return std::get<std::string>(value);
}

bool samePreferenceValue(const PreferenceValue& a, const PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        // Comparing bytes also makes a NaN equal to an identical NaN, which == would deny.
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

}  // namespace bc
