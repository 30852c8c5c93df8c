#pragma once
// The stored level index as the per-level tables and rules of the run read it. The profile
// brings a damaged index back into 0 to 9 as it reads it (and writes the mend back), so every
// reader agrees; a test or tool world without a profile reads index 0, with a log line naming
// who asked, rather than crashing.

#include <string_view>

#include "data/controller.h"
#include "platform/engine/log.h"

namespace bc {

inline int storedLevelIndex(Log& log, std::string_view who) {
    if (!Controller::Instance) {
        log.warn(str(who, ": no profile to read the level index from; using level index 0"));
        return 0;
    }
    return Controller::Instance->CurrentLevel();
}

}  // namespace bc
