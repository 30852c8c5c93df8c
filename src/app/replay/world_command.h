#pragma once
// A setting of the headless runner's outside world written back as the script command that
// makes it, so a recording can carry it and a replay can read it with the script's parser.

#include <string>

#include "app/runner/script.h"

namespace bc::replay {

// For the commands isBeforeStart accepts; empty for any other.
std::string worldCommandText(const app::ScriptCommand& command);

}  // namespace bc::replay
