#pragma once
// Reading what can still be read out of a damaged preferences file that was moved aside, so it
// can be carried into the fresh file: damage usually touches a page or two, and the rest of the
// player's progress should not go down with them.

#include <filesystem>

#include "platform/prefs/preference_backend.h"

namespace bc {

struct SalvagedPreferences {
    PreferenceMap entries;
    // True when every row was read without an error and each key appeared once: nothing of the
    // file's content is missing from `entries`.
    bool complete = false;
};

// Reads the table front to back and, when that stops at damage, back to front, so the rows on
// both sides of a bad page are kept. Never writes to `file`.
SalvagedPreferences salvagePreferences(const std::filesystem::path& file);

}  // namespace bc
