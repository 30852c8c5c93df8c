#pragma once
// The player's preferences as one text document, the form they take in browser storage. One
// document under one key is written with one storage call, which the browser applies whole or
// not at all: a refused write (storage full, storage switched off) leaves the previous document
// exactly as it was, so what is stored is always the state after some whole frame.
//
//   {"format":"brindlecourt-prefs","version":1,
//    "entries":{"Cash":{"type":"int","value":250},"Music":{"type":"float","value":0.5}}}
//
// Floats are written with enough digits to read back bit for bit; infinities, which JSON
// numbers cannot carry, are written as the texts "inf" and "-inf".

#include <string>
#include <string_view>

#include "platform/prefs/preference_backend.h"

namespace bc::web {

inline constexpr std::string_view kPreferenceFormat = "brindlecourt-prefs";
inline constexpr int kPreferenceFormatVersion = 1;

std::string encodePreferences(const PreferenceMap& entries);

struct DecodedPreferences {
    // False when the text is not a preference document of ours at all (not JSON, another
    // format, a newer version); `entries` is then empty and `problem` says why.
    bool ok = false;
    PreferenceMap entries;
    // Entries of a sound document that could not be read (an unknown type, a value of the
    // wrong kind, an integer out of range); they are left out.
    int skipped = 0;
    std::string problem;
};

DecodedPreferences decodePreferences(std::string_view text);

// Applies a batch the way a backend must: first the clear, then each change in order.
void applyPreferenceBatch(PreferenceMap& entries, const PreferenceBatch& batch);

}  // namespace bc::web
