#pragma once
// The stored preferences as the one-line JSON object that `prefs dump` and the script's
// `dump prefs` print. Keys and texts need not be valid UTF-8 (they are whatever was stored):
// invalid bytes print as U+FFFD instead of stopping the dump.

#include <string>
#include <vector>

#include "platform/prefs/preference_value.h"

namespace bc::app {

std::string preferencesJson(const std::vector<PreferenceEntry>& entries);

}  // namespace bc::app
