/*
 * Converts a preference map to JSON text and back, and applies batches of changes to such a map.
 * Each value is stored with its type name, and decodeValue must accept whatever encodeValue
 * writes. Decoding has two levels of failure: a fault in the outer document rejects all of it with
 * a reason, while a fault in one entry drops and counts only that entry. Types are checked before
 * a value is taken out, because the JSON library throws on a mismatch.
 */
#include "app/web/preference_document.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace bc::web {
namespace {

using nlohmann::json;

json encodeValue(const PreferenceValue& value) {
    json entry;
    entry["type"] = preferenceTypeName(preferenceTypeOf(value));
    if (const int* i = std::get_if<int>(&value)) {
        entry["value"] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
        // The JSON library writes a number that is not finite as null, which would lose the sign,
        // so infinities travel as text.
        if (std::isinf(*f)) {
            entry["value"] = *f > 0 ? "inf" : "-inf";
        } else {
            // Widening to double is exact, and the double is written to round-trip, so the
            // float read back is the same bit for bit (signed zero included).
            entry["value"] = static_cast<double>(*f);
        }
    } else {
        // This branch relies on string being the only alternative left; with another type in the
        // variant std::get would throw.
        entry["value"] = std::get<std::string>(value);
    }
    return entry;
}

// Reads one entry; false when it cannot be read as the type it names.
bool decodeValue(const json& entry, PreferenceValue& out) {
    if (!entry.is_object()) return false;
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return false;
    PreferenceType kind;
    if (!preferenceTypeFromName(type->get_ref<const std::string&>(), kind)) return false;
    switch (kind) {
        case PreferenceType::Int: {
            // The parser keeps integers without a minus sign as unsigned, so 250 comes through
            // here and -5 through the branch below. This test has to be first, since
            // is_number_integer is true for both, and reading a huge unsigned value as signed
            // could wrap it into range.
            if (value->is_number_unsigned()) {
                const auto v = value->get<json::number_unsigned_t>();
                if (v > static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max()))
                    return false;
                out = static_cast<int>(v);
                return true;
            }
            // A number written with a fraction or exponent, such as 2.0, is not an integer to the
            // parser and is refused.
            if (!value->is_number_integer()) return false;
            const auto v = value->get<json::number_integer_t>();
            // The range is checked at 64 bits before narrowing: -3000000000 is refused instead of
            // being cut down to some other int.
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return false;
            out = static_cast<int>(v);
            return true;
        }
        case PreferenceType::Float: {
            if (value->is_string()) {
                const auto& text = value->get_ref<const std::string&>();
                if (text == "inf")
                    out = std::numeric_limits<float>::infinity();
                else if (text == "-inf")
                    out = -std::numeric_limits<float>::infinity();
                else
                    return false;
                return true;
            }
            // Integers pass too, so a stored 1 reads as 1.0f.
            if (!value->is_number()) return false;
            const double v = value->get<double>();
            // A finite number beyond the float range was not written by us: reading it as
            // infinity would invent a value.
            if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
            // The value is within the float range here, so the narrowing is well defined.
            out = static_cast<float>(v);
            return true;
        }
        case PreferenceType::String:
            if (!value->is_string()) return false;
            out = value->get<std::string>();
            return true;
    }
    // Reached only by a type that has no case above; its entry then counts as unreadable.
    return false;
}

}  // namespace

std::string encodePreferences(const PreferenceMap& entries) {
    json document;
    document["format"] = kPreferenceFormat;
    document["version"] = kPreferenceFormatVersion;
    // The object is created explicitly because an empty map would otherwise be written as null,
    // which decodePreferences rejects as having no entries.
    json& out = document["entries"] = json::object();
    for (const auto& [key, value] : entries) out[key] = encodeValue(value);
    // Browser storage holds text: bytes that are not UTF-8 become U+FFFD instead of losing the
    // whole commit (the game's own values are plain text, so this is a last resort).
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

DecodedPreferences decodePreferences(std::string_view text) {
    DecodedPreferences result;
    // The last argument turns parser exceptions off: malformed or empty text gives a discarded
    // value, tested next.
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        result.problem = "it is not a JSON document";
        return result;
    }
    if (!document.is_object()) {
        result.problem = "it is not a JSON object";
        return result;
    }
    auto format = document.find("format");
    // The format is checked before the version, so a version number is judged only in a document
    // known to be a preference document.
    if (format == document.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != kPreferenceFormat) {
        result.problem = "it is not a preference document";
        return result;
    }
    auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer()) {
        result.problem = "it has no version";
        return result;
    }
    if (version->get<json::number_integer_t>() != kPreferenceFormatVersion) {
        result.problem = "it has version " + version->dump() + ", this game reads version " +
                         std::to_string(kPreferenceFormatVersion);
        return result;
    }
    auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_object()) {
        result.problem = "it has no entries";
        return result;
    }
    // Entries are filled only after each check above has passed, so an early return leaves the map
    // empty and ok false.
    for (const auto& [key, entry] : entries->items()) {
        PreferenceValue value;
        if (decodeValue(entry, value)) {
            result.entries.insert_or_assign(key, std::move(value));
        } else {
            // With Cash stored as type "int" but value "250" in quotes, Cash is left out, skipped
            // becomes 1 and the other entries are kept.
            ++result.skipped;
        }
    }
    result.ok = true;
    return result;
}

// Because the clear comes first, a batch that clears and sets Cash to 5 leaves Cash as the only
// entry. A change without a value erases its key, and erasing an absent key does nothing. For
// repeated keys the last change wins.
void applyPreferenceBatch(PreferenceMap& entries, const PreferenceBatch& batch) {
    if (batch.clearAll) entries.clear();
    for (const auto& change : batch.changes) {
        if (change.value) {
            entries.insert_or_assign(change.key, *change.value);
        } else if (auto it = entries.find(change.key); it != entries.end()) {
            entries.erase(it);
        }
    }
}

}  // namespace bc::web
