/*
 * Turns stored preferences into one line of JSON: ordered_json keeps the order of the entries and
 * std::visit writes each value in its own type.
 */
#include "app/runner/prefs_json.h"

#include <nlohmann/json.hpp>

namespace bc::app {

std::string preferencesJson(const std::vector<PreferenceEntry>& entries) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const PreferenceEntry& e : entries) {
        std::visit([&](const auto& v) { out[e.key] = v; }, e.value);
    }
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace bc::app
