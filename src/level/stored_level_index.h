#pragma once
// The stored level index as the per-level tables and rules of the run read it. The profile
// always exists in the game; a test or tool world without one reads index 0, with a log line,
// rather than crashing. `checkedLevelIndex` also turns an index outside 0 to 9 (damaged stored
// data) into 0, with a log line naming who asked.

#include <string_view>

#include "data/controller.h"
#include "data/level_number.h"
#include "platform/engine/log.h"

namespace bc {

inline int storedLevelIndex(Log& log, std::string_view who) {
    if (!Controller::Instance) {
        log.warn(str(who, ": no profile to read the level index from; using level index 0"));
        return 0;
    }
    return Controller::Instance->CurrentLevel();
}

inline int checkedLevelIndex(Log& log, std::string_view who) {
    const int stored = storedLevelIndex(log, who);
    if (IsLevelIndex(stored)) return stored;
    log.warn(str(who, ": stored level index ", stored, " is outside 0 to 9; using level index 0"));
    return 0;
}

}  // namespace bc
