#pragma once
// The old coin balance under "COINSEARNED", kept apart from the profile's "Cash". Only the
// mediation network's reward path still pays into it, and no screen shows it; `currentcash`
// mirrors the last value written.

#include <string_view>

#include "data/stored_keys.h"

namespace bc {

class Engine;

class PrefsManager {
public:
    static constexpr std::string_view kCoinsKey = stored::kCoinsEarned.key;

    static inline int currentcash = 0;

    static int GetCoinsValue(Engine& engine);
    static void SetCoinsValue(Engine& engine, int value);
};

}  // namespace bc
