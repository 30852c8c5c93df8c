#pragma once
// The one door through which stored numbers enter the game. Stored data can be damaged, edited
// by hand or written by an older build, so every counter, index and volume is read together
// with the range the game accepts for it. A value outside that range, or a key that holds
// another type (text, possibly not even valid UTF-8, where a number belongs), is replaced by the
// default, written back so every later reader sees the same value, and reported in one log line
// naming the key. A missing key reads as the default and writes nothing.
//
// Each key's range is declared once, as a `StoredInt` or `StoredFloat` (the profile's in
// data/stored_keys.h); docs/platform.md lists them all.

#include <cstdint>
#include <string_view>

namespace bc {

class Log;
class PreferenceStore;

struct StoredInt {
    std::string_view key;
    int defaultValue;
    int min;
    int max;
};

struct StoredFloat {
    std::string_view key;
    float defaultValue;
    float min;
    float max;
};

// Without a store (a tool or test world) these read the default and write nothing. An empty
// range (min above max, e.g. a table with no entries) also reads the default, unrepaired.
int ReadStoredInt(PreferenceStore* store, Log& log, const StoredInt& spec);
float ReadStoredFloat(PreferenceStore* store, Log& log, const StoredFloat& spec);

// Reads through the door, adds `delta` held within the key's range, writes and returns the
// result: a counter at its ceiling stays there instead of wrapping or being reset on its next
// read.
int AddToStoredInt(PreferenceStore* store, Log& log, const StoredInt& spec, int64_t delta);

}  // namespace bc
