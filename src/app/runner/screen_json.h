#pragma once
// The screen as `dump screen` prints it: the active scene, each canvas with its texts, buttons
// and sliders, and what the sandbox ad networks show over the game. One line of JSON.

#include <string>

namespace bc {
class Engine;
}

namespace bc::app {

std::string screenJson(Engine& engine);

}  // namespace bc::app
